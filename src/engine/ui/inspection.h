// Questions about what is on the screen at this moment: what can be read, what a finger could reach, what is amiss.
// The keyboard and scripted play both go by it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/display_list.h"

inline namespace engine {

class TextField;

class Screen {
 public:
  struct Problem {
    std::string path, problem;
  };

  Screen() : list_(build_display_list()), first_reachable_(first_reachable(list_)) {}

  // Labels with text that are drawn or lie in a drawn list, from back to front.
  std::vector<NodeRef> labels() const;
  // Where the lines of one of those labels stand on the screen.
  Rect text_area(NodeRef label) const;
  // Enabled and uncovered, if need be after scrolling.
  std::vector<NodeRef> buttons() const;
  // The topmost drawn node whose path ends in `tail`.
  NodeRef find(std::string_view tail) const;

  bool can_reach(NodeRef button) const;
  // Scrolls the button into view and gives a point at which a touch meets it; nothing when it is covered.
  std::optional<Vec2> bring_to_hand(NodeRef button) const;

  bool has_window() const { return !list_.empty() && list_[first_reachable_].node->traits.modal; }
  NodeRef close_button() const;
  TextField* text_field() const;

  // Text cut, overlapping or too small; a missing glyph; a button too small or off the screen.
  std::vector<Problem> audit() const;

 private:
  struct Reach {
    Vec2 point;
    float scroll_offset = 0;
  };

  std::optional<Reach> reach(const DisplayItem& item) const;
  bool is_covered(size_t index, const Rect& area) const;

  DisplayList list_;
  size_t first_reachable_;
};

}  // namespace engine
