// The components that draw a node or make it tappable. Markup attaches them; code mostly goes through the node's
// shortcuts (set_text, set_sprite, set_color, set_enabled, set_selected).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/font.h"
#include "engine/gfx/plate.h"
#include "engine/scene/node.h"

inline namespace engine {

// Text that wraps, and then shrinks, to fit its node.
class Label final : public SealedComponent<Label> {
 public:
  float size = 24;
  Align align = Align::kCentre;
  Align vertical_align = Align::kCentre;
  bool grows = false;  // in a scroll view: the node becomes as tall as its text
  Color selected_color;

  const std::string& text() const { return text_; }
  void set_text(std::string_view text);
  void set_size(float text_size);

  // A colour too dark to read on the game's dark panels is drawn as a light tint of the same hue.
  Color color() const { return color_; }
  void set_color(Color color);
  // For text on a light plate: the colour is drawn as it is.
  void set_on_light(bool on_light) { on_light_ = on_light; }
  // A transparent colour turns the outline off.
  void set_outline(Color color);
  void set_shadow(bool shadow);
  bool shimmers() const { return shimmers_; }
  void set_shimmer(bool shimmers);
  void set_selected(bool selected);

  TextInk ink() const;
  const TextBlock& block() const;
  // Where the text stands, about the node's centre.
  Rect text_rect() const;

 private:
  void changed();

  std::string text_;
  Color color_, outline_{0, 0, 0, 0};
  bool on_light_ = false, shadow_ = false, shimmers_ = false, selected_ = false;
  bool attached_ = false;
  mutable std::optional<TextBlock> block_;
  mutable Vec2 block_box_;

  void on_create() override { attached_ = true; }
};

class Picture final : public SealedComponent<Picture> {
 public:
  Sprite sprite;
  Color tint;
  bool stretches = false;  // fills the node, where it would otherwise keep its proportions

  Vec2 drawn_size() const;
};

class Panel final : public SealedComponent<Panel> {
 public:
  Plate normal, when_selected;
  Color tint;
  bool selected = false;

  const Plate& plate() const { return selected ? when_selected : normal; }
};

class Button final : public SealedComponent<Button> {
 public:
  struct Handler {
    std::string name;  // "WindowScript::SlideLeft"
    std::function<void(Node& button)> call;
  };
  struct Wiring {
    std::vector<Handler> handlers;
    std::map<std::string, std::string> fields;  // as markup wrote them
  };

  std::shared_ptr<const Wiring> wiring;
  bool enabled = true;
  bool closes = false;  // Escape presses it

  // Runs the handlers in order, stopping if one destroys the button.
  void press();
};

// One line that the keyboard edits while its window is on top. The text is that of the child label "Text"; the child
// "Placeholder" shows while that is empty.
class TextField final : public SealedComponent<TextField> {
 public:
  const std::string& text() const;
  void set_text(std::string_view text);
  void erase_last();
};

}  // namespace engine
