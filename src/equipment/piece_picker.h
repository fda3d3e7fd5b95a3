// The six slot tabs and the list that the smithy's windows share. A window keeps the open slot and the selected row;
// the picker builds the rows, marks tab and row, and answers which piece is meant. Its markup is <picker>.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene.h"
#include "equipment/equipment_piece.h"

struct ITEM_C;

inline constexpr int kNoRow = -1;

// The list of one slot tab, by the names of its nodes.
struct SlotList {
  const char* panel;
  const char* tab_prefix;  // followed by the slot; null in a panel without tabs
  const char* row_template;
  const char* row_prefix;  // followed by the row's position

  // Replaces the rows by `count` new ones and hands each to `fill`.
  void rebuild(int slot, bool from_top, size_t count, const std::function<void(NodeRef row, int index)>& fill) const;

  // The same with a row for each item of the slot that `is_listed` accepts.
  void list_items(int slot, bool from_top, bool (*is_listed)(const std::string& item_id),
                  void (*fill)(NodeRef row, const ITEM_C& item)) const;

  // Highlights this row alone.
  static void mark(const Node& row);

  NodeRef row(int index) const;
};

class PiecePicker {
 public:
  PiecePicker(SlotList list, int& slot, int& row) : list_(list), slot_(slot), row_(row) {}

  // Lists the pieces of a slot and drops the selection. Each row's `Script` gets the piece's index in `field`.
  template <class Script>
  void list(int slot, bool from_top, int Script::*field, EquipmentLists& pieces = GSD::E_INV_LIST_LIST_GL) {
    pieces_ = &pieces;
    rebuild(slot, from_top, [field](NodeRef row, int index) { row->get<Script>().*field = index; });
  }

  // Null if the row's piece is gone.
  EQUIP_INV_C* select(int row);

  // Null without a selection, and when the row no longer holds the piece as it was selected.
  EQUIP_INV_C* selected() const;

 private:
  void rebuild(int slot, bool from_top, const std::function<void(NodeRef, int)>& wire);
  EQUIP_INV_C* at(int row) const;

  SlotList list_;
  int& slot_;
  int& row_;
  EquipmentLists* pieces_ = &GSD::E_INV_LIST_LIST_GL;
  EQUIP_INV_C seen_;
};

// Opens a window from its template with the bounce, but no sound.
NodeRef open_bouncing(std::string_view name);

// Handlers that destroy the window holding the button.
void close_parent(Component& button);
void close_parent_audibly(Component& button);

// Writes how many of an other item are owned into the label at `path`.
void show_stock(std::string_view path, std::string_view item_id);
