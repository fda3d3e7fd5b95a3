#include "monkey/finger.h"

#include <fmt/format.h>

#include <array>
#include <map>

#include "engine/base/geometry.h"
#include "engine/ui/inspection.h"
#include "engine/ui/widgets.h"

namespace {

// Names that a player might type: empty, short, long, wide, and full of the characters that lists use.
const std::array<std::string, 8> kTexts = {
    "", "A", "Hero", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn", "勇者ハルト", "\"'<>&;,|:-_=", "0000000000", "🐉🐉🐉"};

std::string what_is_written() {
  std::string text;
  for (const NodeRef label : Screen().labels()) text += " [" + label->text() + "]";
  return text.substr(0, 600);
}

}  // namespace

void Finger::note(int64_t number, const std::string& what) {
  if (!steps_) return;
  fmt::print(steps_, "{} {}\n", number, what);
  std::fflush(steps_);
}

void Finger::step(int64_t number) {
  const double pick = uniform(0, 1);
  if (pick < 0.64) {
    // A long list would take most of the touches; so a handler is picked first, then one of its buttons.
    std::map<std::string, std::vector<NodeRef>> by_handler;
    for (const NodeRef button : Screen().buttons()) {
      const auto& handlers = button->get<Button>().wiring->handlers;
      by_handler[handlers.empty() ? button->path() : handlers.front().name].push_back(button);
    }
    if (by_handler.empty()) return game_.wait(0.5);
    const auto& group = std::next(by_handler.begin(), pick_below(by_handler.size()))->second;
    const NodeRef button = group[pick_below(group.size())];
    note(number, "tap " + button->path());
    game_.tap(button);
    // An impatient finger taps again before anything has moved, or goes on at once.
    const auto still_there = [&] {
      const auto* widget = button ? button->try_get<Button>() : nullptr;
      return widget && widget->enabled && Screen().can_reach(button);
    };
    if (chance(0.1) && still_there()) {
      note(number, "and again");
      game_.tap(button);
    }
    if (!chance(0.1)) game_.wait(uniform(0.05, 0.6));
  } else if (pick < 0.72) {
    const Vec2 point{static_cast<float>(uniform(0, kScreenSize.x)), static_cast<float>(uniform(0, kScreenSize.y))};
    note(number, fmt::format("touch {:.0f},{:.0f}", point.x, point.y));
    game_.touch(point);
    game_.wait(uniform(0.05, 0.6));
  } else if (pick < 0.78) {
    note(number, "escape");
    game_.escape();
    game_.wait(0.3);
  } else if (pick < 0.80) {
    if (!Screen().text_field()) return;
    const std::string& text = kTexts[pick_below(kTexts.size())];
    note(number, "type " + text);
    game_.type(text);
  } else if (pick < 0.81) {
    note(number, "minimise and restore");
    game_.set_minimised(true);
    game_.wait(uniform(0, 2));
    game_.set_minimised(false);
    game_.frame();
  } else {
    // Mostly the pause of a player who reads; now and then the idle game is left to play for a while.
    const double seconds = chance(0.05) ? uniform(10, 60) : uniform(0.1, 3);
    note(number, fmt::format("wait {:.1f}", seconds));
    game_.wait(seconds);
  }
}

// A screen without a button is fine while something plays out on it, but escape must then lead somewhere.
std::string Finger::way_out() {
  const auto has_way = [] { return !Screen().buttons().empty(); };
  for (double waited = 0; !has_way() && waited < 10 && !game_.has_quit(); waited += 0.5) game_.wait(0.5);
  if (has_way() || game_.has_quit()) return "";
  // A reply comes in real time, however long the game's own clock has been waiting.
  game_.sync();
  game_.wait(1);
  if (has_way() || game_.has_quit()) return "";
  game_.escape();
  game_.wait(1);
  if (has_way() || game_.has_quit()) return "";
  return "a screen without a way out: no button can be reached, and escape does nothing; it reads" + what_is_written();
}

std::string Finger::play(int64_t touches, const std::function<std::string(int64_t)>& between) {
  for (made_ = 0; made_ < touches && !game_.has_quit(); ++made_) {
    const int64_t done = made_;
    std::string finding;
    try {
      step(done);
      // Drawing is slow, and a picture now and then finds what goes wrong in it.
      if (done % 10 == 0) game_.draw();
      finding = way_out();
    } catch (const std::exception& error) {
      return fmt::format("touch {}: {}", done, error.what());
    }
    if (finding.empty() && between) finding = between(done + 1);
    if (!finding.empty()) return fmt::format("touch {}: {}", done, finding);
  }
  return "";
}
