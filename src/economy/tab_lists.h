// A shop's lists, of which one is shown at a time, under their tab buttons "Tab0", "Tab1" and so on.
#pragma once

#include <vector>

#include "engine/scene/node_ref.h"

class TabLists {
 public:
  // `panel` holds the tabs and the lists "ScrollView", "ScrollView2" and so on. The first list is shown.
  void bind(NodeRef panel);

  // A number that names no tab changes nothing.
  void show(int tab) const;
  void rewind() const;

 private:
  NodeRef panel_;
  std::vector<NodeRef> lists_;
};
