/*
 * Builds the lists of the smithy's windows and tracks which piece is selected in them. SlotList
 * finds its nodes by name and replaces the rows; PiecePicker sits on top, filling rows from the
 * bags and remembering a row together with a copy of its piece. A window lists a slot first, then
 * selects a row, and asks selected() before it acts. The small functions at the end open and close
 * windows and write stock labels.
 */
#include "equipment/piece_picker.h"

#include <fmt/format.h>

#include "engine/ui/scroll_view.h"
#include "items/inventory.h"
#include "items/item_icons.h"
#include "items/item_table.h"
#include "items/item_view.h"
#include "ui/feedback.h"
#include "ui/messages.h"
#include "ui/sounds.h"

namespace {

// Looked up on each call, so a list holds nothing but names and still works after its window is
// destroyed and opened again.
ScrollView& view_of(const SlotList& list) { return find_node(list.panel)->child("ScrollView")->get<ScrollView>(); }

}  // namespace

void SlotList::rebuild(int slot, bool from_top, size_t count, const std::function<void(NodeRef, int)>& fill) const {
  const NodeRef node = find_node(panel);
  // A null prefix ends the loop before the first tab is looked up.
  for (int tab = 0; tab_prefix && tab < eq_slot::kCount; ++tab) {
    node->child(fmt::format("{}{}", tab_prefix, tab))->set_selected(tab == slot);
  }
  if (const NodeRef note = node->try_child("EmptyNote")) note->show(count == 0);

  ScrollView& view = view_of(*this);
  const NodeRef content = view.content();
  content->destroy_children();
  for (int index = 0; index < static_cast<int>(count); ++index) {
    const NodeRef row = instantiate(row_template, content);
    // SlotList::row() finds rows by this name: prefix "MIRROR_ITEM" and index 4 give MIRROR_ITEM4.
    row->set_name(fmt::format("{}{}", row_prefix, index));
    fill(row, index);
  }
  if (from_top) view.scroll_to_top();
}

void SlotList::list_items(int slot, bool from_top, bool (*is_listed)(const std::string&),
                          void (*fill)(NodeRef, const ITEM_C&)) const {
  // The matches are collected first because rebuild() needs their number before it makes the rows.
  std::vector<const ITEM_C*> items;
  for (const ITEM_C& item : GSD::ITEMDIC) {
    if (item.ITEM_EQ_ELEM == slot && is_listed(item.ITEM_ID)) items.push_back(&item);
  }
  rebuild(slot, from_top, items.size(), [&](NodeRef row, int index) {
    row->child("ItemIcon")->set_sprite(item_icon(items[index]->ITEM_ID));
    fill(row, *items[index]);
  });
}

void SlotList::mark(const Node& row) {
  for (Node* other : row.parent()->live_children()) other->set_selected(other == &row);
}

NodeRef SlotList::row(int index) const {
  return view_of(*this).content()->child(fmt::format("{}{}", row_prefix, index));
}

void PiecePicker::rebuild(int slot, bool from_top, const std::function<void(NodeRef, int)>& wire) {
  // Both are references to the window's own variables, so the window sees the new slot and the
  // dropped selection too.
  slot_ = slot;
  row_ = kNoRow;
  const auto& pieces = pieces_->at(slot);
  list_.rebuild(slot, from_top, pieces.size(), [&](NodeRef row, int index) {
    show_piece_row(row, pieces[index]);
    wire(row, index);
  });
}

EQUIP_INV_C* PiecePicker::at(int row) const {
  auto& pieces = pieces_->at(slot_);
  // The signed size lets kNoRow (-1) fail the range test like a row past the end.
  return row >= 0 && row < std::ssize(pieces) ? &pieces[row] : nullptr;
}

EQUIP_INV_C* PiecePicker::select(int row) {
  EQUIP_INV_C* piece = at(row);
  if (!piece) return nullptr;
  row_ = row;
  // selected() compares the bag with this copy. Code that changes the piece must select the row
  // again to go on with it.
  seen_ = *piece;
  SlotList::mark(*list_.row(row));
  return piece;
}

// Guards against a bag that changed after the tap. If row 3 was selected and an earlier piece is
// removed, row 3 holds its former neighbour, and the answer is null unless the two compare equal.
EQUIP_INV_C* PiecePicker::selected() const {
  EQUIP_INV_C* piece = at(row_);
  return piece && *piece == seen_ ? piece : nullptr;
}

NodeRef open_bouncing(std::string_view name) {
  const NodeRef window = WNDOPEN_BY_NAME(name);
  ContinueObject::OBJBND(window);
  return window;
}

// Destroys the direct parent of the button's node, so the button must sit immediately below its
// window.
void close_parent(Component& button) { button.node().parent()->destroy(); }

void close_parent_audibly(Component& button) {
  play_sound(GSD::CanselAudio);
  close_parent(button);
}

void show_stock(std::string_view path, std::string_view item_id) {
  find_node(path)->set_text(std::to_string(GSD::OTHERITEM_COUNT_CHECK(item_id)));
}
