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

// Registers, at static initialisation, what a launch reads ahead while the display opens, on the thread that then runs
// the first frame: files that the first frame would otherwise wait for, such as the save. The first frame itself still
// runs only once there is a display; a game without a window reads nothing ahead.
bool read_while_display_opens(void (*read)());

// How the window draws now, or drew when it closed, for a measurement to name.
Drawing window_drawing();

}  // namespace engine
