// What a game test starts from and what it checks afterwards. Both live in tools/, since the bench and the bot use
// them.
#pragma once

#include "saves/prepared_save.h"
#include "saves/saved_file.h"
