// The game's milestones, as they are reported to the analytics services.
#pragma once

#include <string_view>

// Reports one by its name, such as "Gold0".
void record_game_event(std::string_view name);
