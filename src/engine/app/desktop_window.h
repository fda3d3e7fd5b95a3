// The real window and its loop: events in, frames run, pictures out, sleep.
#pragma once

#include <functional>
#include <string>

#include "engine/app/drawing_choice.h"

inline namespace engine {

// Returns when the window is closed, the game asks to quit, or SIGTERM or SIGINT arrives; all end in shut_down().
// Throws std::runtime_error when there is no display. The window opens as large as the display allows, up to one
// pixel a unit, or with `zoom` pixels a unit where that is given, as a measurement may ask.
void run_in_window(const std::string& title, const std::string& icon_art,
                   const std::function<void()>& on_first_picture = {}, float zoom = 0);

// How the window draws now, or drew when it closed, for a measurement to name.
Drawing window_drawing();

}  // namespace engine
