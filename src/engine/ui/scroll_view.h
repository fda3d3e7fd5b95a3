// A vertical list that clips and scrolls. The shown children of "Viewport/Content" are stacked from the top in tree
// order, so the list is always as long as its rows: add, hide or destroy rows and never place them. A placed list
// (markup: placed="true") leaves its rows where code puts them instead; it runs from the top of the highest row to
// the bottom of the lowest, and scrolled to its top it shows the highest row at the top.
#pragma once

#include "engine/scene/node.h"

inline namespace engine {

class ScrollView final : public SealedComponent<ScrollView> {
 public:
  static constexpr float kBarRoom = 12;  // kept free at the right of the rows

  float gap = 6;
  int columns = 1;
  bool placed = false;
  float deceleration = 0.05f;  // the share of a fling's speed that is left after a second

  NodeRef content() const { return node().child("Viewport/Content"); }

  // How far the list is scrolled down; 0 is the top.
  float offset() const { return offset_; }
  void set_offset(float offset);
  void scroll_to_top() { set_offset(0); }
  // The nearest offset at which `row`, or anything inside a row, is in view.
  float offset_showing(const Node& row) const;

  void fling(float units_per_second) { velocity_ = units_per_second; }

  // Places the rows. Drawing and touch do this first.
  void arrange();
  // About the node's centre; empty when everything is in view.
  Rect bar_rect() const;

  void on_update(float seconds) override;

 private:
  void measure_placed_rows();

  float overflow() const { return std::max(0.f, length_ - node().size().y); }

  // Stacked rows hang from the content's origin; placed ones from `top_` above it.
  float offset_ = 0, velocity_ = 0, length_ = 0, top_ = 0;
};

}  // namespace engine
