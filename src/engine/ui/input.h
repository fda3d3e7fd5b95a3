// The mouse or one finger, and the keyboard. Events are queued, and take effect in the next frame's input step.
// A press that turns into a drag scrolls and does not tap.
#pragma once

#include <functional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/node_ref.h"

inline namespace engine {

struct InputEvent {
  enum class Kind { kDown, kMove, kUp, kCancel, kWheel, kEscape, kEnter, kText, kBackspace };

  Kind kind;
  Vec2 point;         // on the screen
  float notches = 0;  // of the wheel; positive scrolls up
  std::string text;
};

void queue_input(InputEvent event);

// Where the pointer last was, on the screen.
Vec2 pointer_position();

// What Escape does when no window is open.
void set_escape_fallback(std::function<void()> action);

NodeRef pressed_button();
NodeRef hovered_button();

// For the frame.
void process_input();

}  // namespace engine
