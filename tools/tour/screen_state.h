// What the tour notes of the screen after each touch: the windows that are open, the buttons a finger could reach, and
// what the audit finds.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class Driver;
inline namespace engine {
class NodeRef;
}

struct ScreenState {
  std::vector<std::string> windows;   // open ones, from back to front
  std::vector<std::string> buttons;   // the keys of those a finger could reach, in the order drawn
  std::vector<std::string> handlers;  // of all reachable buttons
  std::vector<std::string> labels;    // the paths of those written in front, where a finger could reach
  std::vector<std::string> selected;  // the buttons drawn as chosen, such as a tab or an option that is on
  nlohmann::json problems = nlohmann::json::array();
  bool has_quit = false;

  // Two screens with the same windows, buttons, written labels and chosen buttons, numbers aside, are one place to
  // the tour: so a list that lost a row, or another row picked, is nothing new, while a piece chosen for a window
  // that showed none, or an option switched on, is.
  std::string place() const;

  nlohmann::json to_json() const;
  static ScreenState from_json(const nlohmann::json& json);
};

ScreenState look_at_screen(const Driver& game);

// Handlers, path and fields: what tells one button from another in a replay.
std::string button_key(NodeRef button);

// Taps the reachable button of that key and lets the screen settle.
void press(Driver& game, const std::string& key);

// Lets windows finish their bounce, and fills an empty text field so that its OK can be pressed.
void settle(Driver& game);
