#include "battle/hero_avatar.h"

void ContinueObject::PLAYER_INSTANTIATE() {}
