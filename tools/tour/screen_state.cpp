/*
 * Reads the live screen into a ScreenState and taps buttons found by key. look_at_screen takes
 * windows and labels from the display list, and buttons, handlers and problems from Screen. press
 * looks a button up again by the same button_key, so a key noted in one game finds its button in
 * another.
 */
#include "tour/screen_state.h"

#include <regex>
#include <set>

#include "driver/driver.h"
#include "engine/base/text.h"
#include "engine/ui/display_list.h"
#include "engine/ui/inspection.h"
#include "engine/ui/widgets.h"

namespace {

// Long enough for a window's bounce, and short enough that a fight barely moves on.
constexpr double kSettle = 0.6;
// What the tour writes into an empty text field, such as the hero's name on a first start.
constexpr const char* kTyped = "Wanderer";

template <class Range>
void add_once(std::vector<std::string>& list, const Range& more) {
  // Keeps the order of first sight, which a set would lose.
  for (const std::string& each : more) {
    if (std::ranges::find(list, each) == list.end()) list.push_back(each);
  }
}

}  // namespace

std::string button_key(NodeRef button) {
  const Button::Wiring& wiring = *button->get<Button>().wiring;
  std::vector<std::string> parts;
  for (const Button::Handler& handler : wiring.handlers) parts.push_back(handler.name);
  parts.push_back("@" + button->path());
  for (const auto& [field, value] : wiring.fields) parts.push_back(field + "=" + value);
  return join(parts, " ");
}

std::string ScreenState::place() const {
  static const std::regex kNumbers("[0-9]+");
  std::set<std::string> collapsed_buttons, collapsed_labels;
  // "ITEM3" and "ITEM12" both become "ITEM#", and the set keeps one of them. Window names keep
  // their numbers and their order.
  for (const std::string& button : buttons) collapsed_buttons.insert(std::regex_replace(button, kNumbers, "#"));
  for (const std::string& label : labels) collapsed_labels.insert(std::regex_replace(label, kNumbers, "#"));
  for (const std::string& button : selected)
    collapsed_labels.insert("selected " + std::regex_replace(button, kNumbers, "#"));
  return join(windows, " > ") + " | " + join(collapsed_buttons, "; ") + " | " + join(collapsed_labels, "; ");
}

nlohmann::json ScreenState::to_json() const {
  return {{"windows", windows},   {"buttons", buttons},   {"handlers", handlers}, {"labels", labels},
          {"selected", selected}, {"problems", problems}, {"quit", has_quit}};
}

ScreenState ScreenState::from_json(const nlohmann::json& json) {
  // The values fill the fields by position, so this order must follow the declarations in
  // ScreenState.
  return {json.at("windows"),  json.at("buttons"),  json.at("handlers"), json.at("labels"),
          json.at("selected"), json.at("problems"), json.at("quit")};
}

ScreenState look_at_screen(const Driver& game) {
  ScreenState state;
  state.has_quit = game.has_quit();
  // After a quit nothing more is read, and the lists stay empty.
  if (state.has_quit) return state;
  const DisplayList list = build_display_list();
  for (const DisplayItem& item : list) {
    if (item.node->traits.modal && item.node->traits.dims) add_once(state.windows, std::array{item.node->name()});
  }
  // Labels count only from the first reachable item on, while the loop above takes windows from
  // the whole list, covered ones too. Transient text is left out, so that it makes no new place.
  for (size_t i = first_reachable(list); i < list.size(); ++i) {
    const Label* label = list[i].node->try_get<Label>();
    if (label && !label->text().empty() && !list[i].transient) add_once(state.labels, std::array{list[i].node->path()});
  }
  const Screen screen;
  for (const NodeRef button : screen.buttons()) {
    add_once(state.buttons, std::array{button_key(button)});
    const Panel* plate = button->try_get<Panel>();
    if (plate && plate->selected) add_once(state.selected, std::array{button_key(button)});
    for (const Button::Handler& handler : button->get<Button>().wiring->handlers)
      add_once(state.handlers, std::array{handler.name});
  }
  for (const auto& [path, problem] : screen.audit()) state.problems.push_back({{"path", path}, {"problem", problem}});
  return state;
}

void press(Driver& game, const std::string& key) {
  NodeRef chosen;
  for (const NodeRef button : Screen().buttons()) {
    // The first button with this key wins if several share it.
    if (button_key(button) == key) {
      chosen = button;
      break;
    }
  }
  if (!chosen) throw std::runtime_error("the button " + key + " is not there this time");
  game.tap(chosen);
  settle(game);
}

void settle(Driver& game) {
  game.wait(kSettle);
  // The tap or the wait may have ended the game, so this comes before the screen is read.
  if (game.has_quit()) return;
  const TextField* field = Screen().text_field();
  if (field && field->text().empty()) game.type(kTyped);
}
