/*
 * Holds the behaviour of labels, pictures, buttons and text fields, and the Node shortcuts that
 * pass a call to whichever of them the node carries. A label's setters do nothing when the value
 * is the same; otherwise they drop the measured text block, and block() measures again when next
 * asked. What is typed goes through TextField::set_text(), which limits it and keeps the
 * placeholder in step.
 */
#include "engine/ui/widgets.h"

#include <utility>

#include "engine/base/text.h"
#include "engine/scene/frame.h"
#include "engine/scene/lifecycle.h"

inline namespace engine {
namespace {

constexpr size_t kLongestTypedText = 32;

float brightness(Color color) { return (0.299f * color.r + 0.587f * color.g + 0.114f * color.b) / 255; }

// Black counts as grey, so the division by the strongest channel never meets zero. Other hues are
// brightened and then mixed with white up to 0.68: a blue of {0, 0, 200} first reaches about 0.10,
// and takes about 64% white.
Color readable_on_dark(Color color, float least_brightness) {
  if (brightness(color) >= least_brightness) return color;
  const int strongest = std::max({color.r, color.g, color.b});
  const bool grey = strongest - std::min({color.r, color.g, color.b}) < 24;
  if (grey) return {242, 240, 250, color.a};
  const float gain = 0.92f / strongest;
  Color vivid = Color::from_floats(color.r * gain, color.g * gain, color.b * gain, color.a / 255.f);
  constexpr float kWanted = 0.68f;
  const float lacking = std::max(0.f, kWanted - brightness(vivid)) / (1 - std::min(kWanted, brightness(vivid)));
  return mix(vivid, {255, 255, 255, color.a}, lacking);
}

Label& label_of(const Node& node) {
  if (Label* own = node.try_get<Label>()) return *own;
  const NodeRef text = node.try_child("Text");
  return (text == NodeRef() ? node : *text).get<Label>();
}

}  // namespace

// Setters may run before on_create(), when there is no node to touch yet.
void Label::changed() {
  block_.reset();
  if (attached_) node().touch();
}

void Label::set_text(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  changed();
}

void Label::set_size(float text_size) {
  if (std::exchange(size, text_size) != text_size) changed();
}

void Label::set_color(Color color) {
  if (std::exchange(color_, color) != color) changed();
}

void Label::set_outline(Color color) {
  if (std::exchange(outline_, color) != color) changed();
}

void Label::set_shadow(bool shadow) {
  if (std::exchange(shadow_, shadow) != shadow) changed();
}

void Label::set_shimmer(bool shimmers) {
  if (std::exchange(shimmers_, shimmers) != shimmers) changed();
}

void Label::set_selected(bool selected) {
  if (std::exchange(selected_, selected) != selected) changed();
}

// A selected label shows its selected_color unchanged. An outline helps legibility, so a darker
// colour is let through with one.
TextInk Label::ink() const {
  const float least_brightness = outline_.a > 0 ? 0.36f : 0.47f;
  const Color shown = selected_ ? selected_color : on_light_ ? color_ : readable_on_dark(color_, least_brightness);
  return {shown, outline_, shadow_};
}

const TextBlock& Label::block() const {
  // A growing label leaves its height out of the box, so being made as tall as its text does not
  // cause a new measurement. Assigning `size` directly does not cause one either; use set_size().
  const Vec2 box{node().size().x, grows ? 0 : node().size().y};
  if (!block_ || box != block_box_) block_ = grows ? wrap_text(text_, size, box.x) : fit_text(text_, size, box);
  block_->fits |= grows;
  block_box_ = box;
  return *block_;
}

Rect Label::text_rect() const {
  const Vec2 slack = (node().size() - block().extent) / 2;
  // An alignment value of 1 centres. In a node 200 wide, text 120 wide has a slack of 40, so the
  // value 0 puts its centre at -40 and its left edge at -100.
  const Vec2 centre{slack.x * (static_cast<int>(align) - 1), slack.y * (1 - static_cast<int>(vertical_align))};
  return Rect::around(centre, block().extent);
}

Vec2 Picture::drawn_size() const {
  const Vec2 box = node().size();
  if (stretches || !sprite) return box;
  // In a box of 100 by 50, a sprite of aspect 1.5 is drawn 75 by 50.
  const float width = std::min(box.x, box.y * sprite.aspect());
  return {width, width / sprite.aspect()};
}

// Needs `wiring` to be set, and does not look at `enabled`; that is for the caller.
void Button::press() {
  Node& button = node();
  for (const Handler& handler : wiring->handlers) {
    if (!button.destroyed()) guarded(&button, [&] { handler.call(button); });
  }
}

const std::string& TextField::text() const { return label_of(node()).text(); }

void TextField::set_text(std::string_view text) {
  // Clipping comes before control characters are dropped, so those count towards the 32: a line
  // break among the first 32 leaves 31.
  std::u32string characters = decode_utf8(clip_characters(text, kLongestTypedText));
  std::erase_if(characters, [](char32_t character) { return character < ' ' || character == 0x7f; });
  label_of(node()).set_text(encode_utf8(characters));
  node().child("Placeholder")->show(characters.empty());
}

void TextField::erase_last() {
  // Counts characters and not bytes, so an accented letter goes as a whole.
  const size_t length = decode_utf8(text()).size();
  if (length > 0) set_text(clip_characters(text(), length - 1));
}

const std::string& Node::text() const { return label_of(*this).text(); }

void Node::set_text(std::string_view text) {
  // The field comes first, or its limit and placeholder would be passed by.
  if (auto* field = try_get<TextField>()) return field->set_text(text);
  label_of(*this).set_text(text);
}

void Node::set_color(Color color) {
  if (auto* label = try_get<Label>()) return label->set_color(color);
  auto* picture = try_get<Picture>();
  change(picture ? picture->tint : get<Panel>().tint, color);
}

Sprite Node::sprite() const { return get<Picture>().sprite; }

void Node::set_sprite(Sprite sprite) { change(get<Picture>().sprite, sprite); }

void Node::set_enabled(bool enabled) { change(get<Button>().enabled, enabled); }

void Node::set_selected(bool selected) {
  change(get<Panel>().selected, selected);
  const NodeRef caption = try_child("Text");
  Label* label = caption ? caption->try_get<Label>() : nullptr;
  // A caption without a selected_color of its own keeps its usual colour.
  if (label && label->selected_color != Color()) label->set_selected(selected);
}

}  // namespace engine
