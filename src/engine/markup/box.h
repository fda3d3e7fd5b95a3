// Inside the markup compiler: an element as the layout sees it. docs/markup.md states the rules.
#pragma once

#include <vector>

#include "engine/base/xml.h"
#include "engine/gfx/font.h"
#include "engine/markup/blueprint.h"

inline namespace engine {

struct Length {
  enum class Kind { kDefault, kFixed, kFill, kNatural };

  Kind kind = Kind::kDefault;
  float value = 1;  // units, or the weight of a share
};

struct Box {
  enum class Layout { kFree, kRow, kColumn, kGrid, kList };

  const XmlElement* source = nullptr;
  Blueprint node;
  bool is_node = false;  // otherwise it adds no level to the tree

  Length width, height;
  Vec2 offset;
  Vec2 anchor;          // from (-1, -1), bottom left, to (1, 1)
  bool floats = false;  // anchored, and so outside its parent's flow

  Layout layout = Layout::kFree;
  Vec2 padding;
  float gap = 0;
  int columns = 1;
  Align justify = Align::kStart;  // along the flow
  Align cross = Align::kCentre;   // across it
  std::vector<Box> children;

  // What a label or a picture would like to be.
  std::string text;
  float text_size = 0;
  int lines = 0;
  float aspect = 0;

  Rect rect;  // the result, about the root's anchor point
};

// Checks an expanded element and everything below it.
Box read_box(const XmlElement& element);

// `room` is centred on the origin.
void lay_out_root(Box& root, Vec2 room, bool fills_height);

}  // namespace engine
