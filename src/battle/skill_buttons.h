// The six skill buttons of a stage. A skill has no cooldown: all that it costs is TP.
#pragma once

#include <string_view>

// Casts the skill of the button with this name, exactly as a tap would.
void push_skill_button(std::string_view name);
