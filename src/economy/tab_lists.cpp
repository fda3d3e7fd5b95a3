/*
 * Collects a panel's scroll lists in child order, so that the list at index n belongs to the
 * button "Tab" plus n; before bind there are no lists, and show and rewind do nothing.
 */
#include "economy/tab_lists.h"

#include <fmt/format.h>

#include "engine/ui/scroll_view.h"

void TabLists::bind(NodeRef panel) {
  panel_ = panel;
  lists_ = panel->children();
  // Drops the tab buttons, so that indices count lists alone.
  std::erase_if(lists_, [](NodeRef child) { return !child->try_get<ScrollView>(); });
  show(0);
}

void TabLists::show(int tab) const {
  if (tab < 0 || tab >= std::ssize(lists_)) return;
  for (int each = 0; each < std::ssize(lists_); ++each) {
    lists_[each]->set_active(each == tab);
    panel_->child(fmt::format("Tab{}", each))->set_selected(each == tab);
  }
}

void TabLists::rewind() const {
  for (const NodeRef list : lists_) list->get<ScrollView>().scroll_to_top();
}
