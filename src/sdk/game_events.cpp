#include "sdk/game_events.h"

void record_game_event(std::string_view /*name*/) {}
