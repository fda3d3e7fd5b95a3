// Turns each of the engine's own tags into a box with its widgets.
#include <map>

#include "engine/base/text.h"
#include "engine/markup/attributes.h"
#include "engine/markup/box.h"
#include "engine/markup/library.h"
#include "engine/markup/wiring.h"
#include "engine/platform/mixer.h"
#include "engine/scene/animator.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/scene/trigger.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"

inline namespace engine {
namespace {

using Layout = Box::Layout;

Box read_element(const XmlElement& element, ScriptScope* outer);

template <class Widget>
void add_widget(Box& box, Widget prototype) {
  // The factory holds its own copy and copies that again for each node, so a widget has to be
  // fully set up before it is added. Components are attached in the order of these calls.
  box.node.components.emplace_back([prototype = std::move(prototype)] { return std::make_unique<Widget>(prototype); });
}

// Line ends in the file are blanks; "\n" is a line break.
std::string written_text(const XmlElement& element) {
  if (element.text.empty()) return {};
  std::vector<std::string> lines = split(element.text, '\n');
  for (std::string& line : lines) line = std::string(trim(line));
  // The blank that joining puts after a written "\n" goes first, or the next line would start with
  // it: the lines "One\n" and "Two" join to "One\n Two", then become "One\nTwo", and only then
  // does the mark turn into a real line break.
  return replace_all(replace_all(join(lines, " "), "\\n ", "\\n"), "\\n", "\n");
}

Length read_length(Attributes& attributes, std::string_view name) {
  const std::string* text = attributes.find(name);
  // Left as kDefault rather than a number, so that later steps, such as read_scroll, can tell an
  // unwritten length from a written one.
  if (!text) return {};
  if (*text == "auto") return {Length::Kind::kNatural};
  if (*text == "fill") return {Length::Kind::kFill};
  // The number before the star is the weight of the share: "2*" takes twice the weight of "fill",
  // which keeps the default of 1. A star alone fails, as the text before it is empty.
  if (text->ends_with('*')) return {Length::Kind::kFill, attributes.to_number(text->substr(0, text->size() - 1))};
  return {Length::Kind::kFixed, attributes.to_number(*text)};
}

// One number for both, or two.
Vec2 read_pair(Attributes& attributes, std::string_view name, float fallback) {
  const std::vector<std::string> words = attributes.words(name);
  if (words.empty()) return {fallback, fallback};
  // With a single word, front and back are the same one. Of more than two, those in the middle are
  // ignored.
  return {attributes.to_number(words.front()), attributes.to_number(words.back())};
}

void read_place(Attributes& attributes, Box& box) {
  box.width = read_length(attributes, "width");
  box.height = read_length(attributes, "height");
  box.offset = {attributes.number("x"), attributes.number("y")};
  // Asked separately, because the fallback below gives the same index as a written "centre", and
  // only a written anchor takes the box out of the flow.
  box.floats = attributes.has("anchor");
  const int anchor = attributes.choice(
      "anchor", {"bottom-left", "bottom", "bottom-right", "left", "centre", "right", "top-left", "top", "top-right"},
      4);
  // The options run in rows of three from the bottom left, so the remainder gives the column and
  // the quotient the row: "bottom-right" is 2, giving (1, -1), and "top" is 7, giving (0, 1).
  // Reordering the options would break this.
  box.anchor = {static_cast<float>(anchor % 3 - 1), static_cast<float>(anchor / 3 - 1)};
}

void read_node(Attributes& attributes, Box& box) {
  // What these attributes set lives in the node, which emit drops for a plain container, so
  // writing one of them forces a node, even with its default value. Asking with has does not count
  // as reading; each is still read by its own reader.
  for (const char* own :
       {"name", "scale", "rotation", "alpha", "active", "order", "blocks", "modal", "transient", "stacked", "tint"}) {
    box.is_node |= attributes.has(own);
  }
  Blueprint& node = box.node;
  node.name = attributes.text("name");
  node.scale = read_pair(attributes, "scale", 1);
  node.rotation = attributes.number("rotation");
  node.alpha = attributes.number("alpha", 1);
  node.active = attributes.flag("active", true);
  node.traits = {.order = static_cast<int>(attributes.number("order")),
                 .world = attributes.flag("world"),
                 .blocks = attributes.flag("blocks"),
                 .modal = attributes.flag("modal"),
                 .dims = attributes.flag("dims"),
                 .transient = attributes.flag("transient"),
                 .stacked = attributes.flag("stacked"),
                 .meter = attributes.flag("meter"),
                 .survives = attributes.flag("survives")};
}

void read_container(Attributes& attributes, Box& box, Layout layout) {
  // The options have to keep the order of Box::Layout, since the index is cast to it. kList is not
  // offered here; only read_scroll sets it.
  box.layout =
      static_cast<Layout>(attributes.choice("layout", {"free", "row", "column", "grid"}, static_cast<int>(layout)));
  box.padding = read_pair(attributes, "padding", 0);
  box.gap = attributes.number("gap");
  // Cut to a whole number and then kept at 1 or more, so "2.9" gives 2 and "0" gives 1.
  box.columns = std::max(1, static_cast<int>(attributes.number("columns", 1)));
  box.justify = static_cast<Align>(attributes.choice("justify", {"start", "centre", "end"}, 0));
  box.cross = static_cast<Align>(attributes.choice("cross", {"start", "centre", "end"}, 1));
}

Plate read_plate(Attributes& attributes, Plate plate) {
  // One colour fills the plate evenly, and two run from top to bottom. Without the attribute, the
  // colours of the plate passed in remain, which is how a selected style inherits from the normal
  // look.
  if (const std::vector<std::string> fill = attributes.words("fill"); !fill.empty()) {
    plate.top = attributes.to_color(fill.front());
    plate.bottom = attributes.to_color(fill.back());
  }
  plate.border = attributes.color("border", plate.border);
  // A border colour without a width gets the inherited width, or 2 if there was none. So a style
  // that adds a border to a borderless plate draws it 2 wide.
  plate.border_width = attributes.number("border-width", plate.border_width > 0 ? plate.border_width : 2);
  // Without this, the default width of 2 would make a plate with no border colour count as
  // visible, and every plain container would get a panel.
  if (plate.border.a == 0) plate.border_width = 0;
  plate.radius = attributes.number("radius", plate.radius);
  plate.lip = attributes.number("lip", plate.lip);
  return plate;
}

// Returns the colour that the selected style gives to text.
Color read_panel(Attributes& attributes, Box& box) {
  Panel panel;
  // Both looks start out the same, so a panel without a selected style does not change when it is
  // selected.
  panel.normal = panel.when_selected = read_plate(attributes, {});
  panel.tint = attributes.color("tint", {});
  panel.selected = attributes.flag("starts-selected");
  Color selected_text;
  const std::string* selected = attributes.find("selected");
  if (selected) {
    const XmlElement* style = find_style(*selected);
    if (!style) attributes.element().fail(fmt::format("unknown style \"{}\"", *selected));
    Attributes selected_look(*style);
    // Reads the style on top of the normal look, so it needs to name only what differs. The style
    // has an Attributes of its own, and its unread attributes are not reported here.
    panel.when_selected = read_plate(selected_look, panel.normal);
    selected_text = selected_look.color("color", {});
  }
  // An invisible panel is still needed if selecting it can make it visible. Otherwise none is
  // added, so that a plain container can go without a node.
  if (selected || panel.normal.visible()) add_widget(box, panel);
  return selected_text;
}

Label read_label(Attributes& attributes, Box& box) {
  Label label;
  // Size, line count and text are also put on the box, because the layout measures the box and
  // never sees the widget.
  label.size = box.text_size = attributes.number("size", label.size);
  // The index is cast to Align, so these options, like those of "valign", have to follow the order
  // of its values.
  label.align = static_cast<Align>(attributes.choice("align", {"left", "centre", "right"}, 1));
  label.vertical_align = static_cast<Align>(attributes.choice("valign", {"top", "centre", "bottom"}, 1));
  label.grows = attributes.flag("grows");
  label.set_color(attributes.color("color", {}));
  label.set_on_light(attributes.flag("on-light"));
  label.set_outline(attributes.color("outline", {0, 0, 0, 0}));
  label.set_shadow(attributes.flag("shadow"));
  label.set_shimmer(attributes.flag("shimmer"));
  box.lines = static_cast<int>(attributes.number("lines"));
  box.text = written_text(attributes.element());
  label.set_text(box.text);
  box.is_node = true;
  return label;
}

// The label that a button or a text field shows, filling the room that its other children leave.
void add_caption(Box& box, std::string name, Box caption, const Label& label) {
  // The caption arrives by value, so a text field can add two from the same box. It gets the
  // owner's element as its source, having none of its own.
  caption.source = box.source;
  caption.node.name = std::move(name);
  // In a column the caption keeps its default height, so that it does not claim a share of the
  // column's length beside the other children.
  if (box.layout != Layout::kColumn) caption.height = {Length::Kind::kFill};
  add_widget(caption, label);
  box.children.push_back(std::move(caption));
}

void read_picture(Attributes& attributes, Box& box) {
  Picture picture;
  // Art wins over shape, but both, and the palette too, are looked up beforehand. That marks them
  // as read, so one that goes unused is not reported.
  const std::string* art = attributes.find("art");
  const std::string* shape = attributes.find("shape");
  const std::string palette = attributes.text("palette", "silver");
  try {
    picture.sprite = art ? Sprite::named(*art) : shape ? Sprite::shape(*shape, palette) : Sprite();
  } catch (const std::runtime_error& error) {
    // Turns the sprite's exception into a failure of this element.
    attributes.element().fail(error.what());
  }
  picture.tint = attributes.color("tint", {});
  picture.stretches = attributes.flag("stretch");
  box.aspect = picture.sprite ? picture.sprite.aspect() : 1;
  // Replaces the width and height that read_place has already set.
  if (attributes.has("size")) box.width = box.height = read_length(attributes, "size");
  box.is_node = true;
  add_widget(box, picture);
}

void read_scroll(Attributes& attributes, Box& box) {
  ScrollView scroll;
  // Gap and columns come from the box, so read_container has to run before this.
  scroll.gap = box.gap;
  scroll.columns = box.columns;
  scroll.deceleration = attributes.number("deceleration", scroll.deceleration);
  scroll.placed = attributes.flag("placed");
  // Only an unwritten height becomes a share of the room; a written one, "auto" included, stays.
  if (box.height.kind == Length::Kind::kDefault) box.height = {Length::Kind::kFill};
  // Overrides whatever the "layout" attribute chose.
  box.layout = Layout::kList;
  box.is_node = true;
  add_widget(box, scroll);
}

std::shared_ptr<const Animation> read_animation(const XmlElement& element) {
  Attributes attributes(element);
  auto animation = std::make_shared<Animation>();
  animation->name = attributes.text("name");
  animation->loops = attributes.flag("loop");
  animation->autoplays = attributes.flag("autoplay");
  const auto read_keys = [&](std::string_view name, Animation::Channel channel) {
    for (const std::string& key : attributes.words(name)) {
      const std::vector<std::string> parts = split(key, ':');
      // "0.5:2" is the value 2 at time 0.5. Keys are stored in the order written, without sorting.
      if (parts.size() != 2) element.fail("a key is written time:value");
      animation->keys[channel].push_back({attributes.to_number(parts[0]), attributes.to_number(parts[1])});
    }
  };
  using enum Animation::Channel;
  // "scale" is listed twice so that its keys go to both axes. Written together with "scale-x", it
  // puts its own keys into that channel first and the others after them.
  static constexpr std::pair<const char*, Animation::Channel> kChannels[] = {{"x", kX},
                                                                             {"y", kY},
                                                                             {"scale", kScaleX},
                                                                             {"scale", kScaleY},
                                                                             {"scale-x", kScaleX},
                                                                             {"scale-y", kScaleY},
                                                                             {"rotation", kRotation},
                                                                             {"alpha", kAlpha},
                                                                             {"flash", kFlash}};
  for (const auto& [name, channel] : kChannels) read_keys(name, channel);
  attributes.fail_on_unread();
  return animation;
}

void read_trigger(Attributes& attributes, Box& box) {
  Trigger trigger;
  // The size is written in screen units, like the rest of the markup, and defaults to 40 by 40
  // before it is converted.
  trigger.size = Vec2{attributes.number("width", 40), attributes.number("height", 40)} / kScreenUnitsPerWorldUnit;
  add_widget(box, trigger);
}

void read_audio(Attributes& attributes, Box& box) {
  AudioSource source;
  source.clip = attributes.text("clip");
  source.loops = attributes.flag("loop");
  source.autoplays = attributes.flag("autoplay");
  // Checked while the markup is compiled, so a misspelt clip fails here and not when it is first
  // played. An empty name is let through.
  if (!source.clip.empty() && !mixer::clip_exists(source.clip))
    attributes.element().fail("unknown clip " + source.clip);
  add_widget(box, source);
}

// The tags that add a component to their parent. Returns the other children.
std::vector<const XmlElement*> read_attachments(Attributes& attributes, Box& box, ScriptScope& scripts) {
  const XmlElement& element = attributes.element();
  // One animator takes all of the element's animations, the shared ones from the theme first, then
  // its own in the order written.
  Animator animator;
  for (const std::string& name : attributes.words("animate")) {
    const XmlElement* shared = find_theme_animation(name);
    if (!shared) element.fail(fmt::format("unknown animation \"{}\"", name));
    animator.animations.push_back(read_animation(*shared));
  }
  // Counted before the children are read, so that a panel added earlier does not count as an
  // attachment.
  const size_t widgets = box.node.components.size();
  std::vector<const XmlElement*> others;
  for (const XmlElement& child : element.children) {
    Attributes own(child);
    if (child.tag == "animation") {
      animator.animations.push_back(read_animation(child));
      // read_animation checks its tag through an Attributes of its own. In `own` nothing has been
      // read, so going on to the check below would report every attribute.
      continue;
    }
    if (child.tag == "component") {
      scripts.declare_with_fields(own);
    } else if (child.tag == "trigger") {
      read_trigger(own, box);
    } else if (child.tag == "audio") {
      read_audio(own, box);
    } else if (child.tag == "camera") {
      add_widget(box, Camera());
    } else {
      // Left for read_element, which reads the child afresh. The pointers lead into the element's
      // own children, so the element has to outlive them.
      others.push_back(&child);
      continue;
    }
    own.fail_on_unread();
  }
  if (!animator.animations.empty()) add_widget(box, animator);
  // An attachment has to sit on a node that also holds the element's children. With a widget
  // alone, emit would place the children beside the node, where an animation would not carry them
  // along.
  box.is_node |= box.node.components.size() > widgets;
  return others;
}

void read_captions(Attributes& attributes, Box& box, Color selected_text) {
  Box caption;
  Label label = read_label(attributes, caption);
  label.selected_color = selected_text;
  // Without a text colour from the style there is nothing to switch to; the default colour stands
  // for none.
  label.set_selected(attributes.flag("starts-selected") && selected_text != Color());
  if (box.source->tag == "text-field") {
    // The written text becomes the placeholder, and the label for typed text starts empty. Only
    // the widget's text is cleared: the caption box keeps the words, so both boxes give the layout
    // the same text to measure.
    Label placeholder = label;
    placeholder.set_color(attributes.color("placeholder-color", {}));
    add_caption(box, "Placeholder", caption, placeholder);
    label.set_text("");
    add_widget(box, TextField());
  } else if (caption.text.empty()) {
    // A button without text gets no caption. Its label attributes have been read by now, so they
    // count as used.
    return;
  }
  add_caption(box, "Text", caption, label);
}

// Reads one element and, through itself, everything below it. The order matters: the container's
// settings come before the scroll view that copies them, scripts are declared before the children
// that receive their scope, and the caption comes after the children and so stands last among
// them.
Box read_element(const XmlElement& element, ScriptScope* outer) {
  static const std::map<std::string_view, Layout> kContainers = {
      {"node", Layout::kFree},   {"row", Layout::kRow},     {"column", Layout::kColumn},  {"grid", Layout::kGrid},
      {"scroll", Layout::kFree}, {"button", Layout::kFree}, {"text-field", Layout::kFree}};
  const std::string& tag = element.tag;
  const bool has_caption = tag == "button" || tag == "text-field";
  Attributes attributes(element);
  Box box{.source = &element};
  read_place(attributes, box);
  read_node(attributes, box);

  Color selected_text;
  if (tag == "label") {
    // The panel goes first, so its component is attached ahead of the label. The returned colour
    // is dropped, as only captions use it.
    read_panel(attributes, box);
    add_widget(box, read_label(attributes, box));
  } else if (tag == "picture") {
    read_picture(attributes, box);
  } else if (const auto container = kContainers.find(tag); container != kContainers.end()) {
    read_container(attributes, box, container->second);
    selected_text = read_panel(attributes, box);
    if (tag == "scroll") read_scroll(attributes, box);
  } else {
    element.fail(fmt::format("unknown tag <{}>", tag));
  }
  if (!element.text.empty() && !has_caption && tag != "label") element.fail(fmt::format("<{}> holds no text", tag));

  ScriptScope scripts(element, outer);
  for (const std::string& type : attributes.words("script")) scripts.declare(type);
  // Children are read for every tag, labels and pictures included, and each gets this element's
  // scope as its outer one.
  for (const XmlElement* child : read_attachments(attributes, box, scripts)) {
    box.children.push_back(read_element(*child, &scripts));
  }
  if (has_caption) read_captions(attributes, box, selected_text);
  if (tag == "button") add_widget(box, scripts.wire_button(attributes));
  // finish stands on the left of the "or" so that it runs for buttons and text fields too; the
  // other way round, has_caption would skip it. Those two are always nodes, since their captions
  // have to hang below them.
  box.is_node |= scripts.finish(attributes, box.node) || has_caption;
  return box;
}

}  // namespace

Box read_box(const XmlElement& element) { return read_element(element, nullptr); }

}  // namespace engine
