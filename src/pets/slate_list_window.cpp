// The slate menu, and the list in which slates are sorted, locked, deleted and used to enter their maze.
#include <fmt/format.h>

#include "core/player_settings.h"
#include "core/player_wallet.h"
#include "core/save_families.h"
#include "engine/base/initial_values.h"
#include "engine/scene.h"
#include "items/item_icons.h"
#include "pets/pet_views.h"
#include "pets/slate_rules.h"
#include "pets/slate_table.h"
#include "pets/slate_windows.h"
#include "ui/messages.h"
#include "ui/sounds.h"
#include "world/stage_start.h"
#include "world/stage_state.h"

namespace {

using namespace ContinueObject;
using namespace GSD;

enum Scrolling { kToTop, kKeepPlace };

// Assigned when the slate list opens. The helpers below reach the list, the panel and the buttons
// through it, so they must not run before that.
NodeRef window;

NodeRef slate_list() { return window->child("SLATEUSEGROUP/SLATEU_PANEL"); }

// Null when the index lies outside the list, as it can after the last slate is deleted. The
// pointer leads into the vector itself: an erase makes it invalid, and a sort may leave it on a
// different slate.
SLATE_C* selected_slate() {
  return SLATE_NOW_NO >= 0 && SLATE_NOW_NO < std::ssize(SLATE_INV_GL) ? &SLATE_INV_GL[SLATE_NOW_NO] : nullptr;
}

// Shows or hides the buttons that act on the selected slate.
void SLATE_BTN_CAHNGE(bool shown) {
  window->child("SLATEBTNGROUP")->show(shown);
  window->child("Hint")->show(!shown);
}

// Null clears the panel.
void show_details(const SLATE_C* slate) {
  window->child("SLATEU_ITEMN")->set_text(slate ? slate_title(*slate, " ") : "-");
  window->child("SLATEU_RATE")->set_text(slate ? std::to_string(slate->SLATE_RATE) : "-");
  window->child("SLATEU_ITEMCOUNT")->set_text(slate ? fmt::format("{} pieces.", slate->SLATE_REM) : "-");
  // Stages count from 1 and the list from 0, so a second word of 4 gives stage 5, found at index
  // 4.
  window->child("Monsters")->set_text(slate ? STAGE_LIST_GL.at(slate_stage(*slate) - 1).S_NAME : "-");
  window->child("ITEM_SLATEUICON")->set_sprite(slate ? slate_icon(*slate) : NULLSP);
  window->child("SLATEBTNGROUP/LockBTN")->set_text(slate && slate->locked() ? "Unlock" : "Lock");
  SLATE_BTN_CAHNGE(slate != nullptr);
}

// Rebuilds the list. No slate is selected afterwards.
void SLATE_CONTENT_SET(Scrolling scrolling) {
  rows_of(slate_list())->destroy_children();
  for (int index = 0; const SLATE_C& slate : SLATE_INV_GL) {
    const NodeRef row = add_row(slate_list(), "SLATEU_ITEM", index);
    // The row keeps its position in SLATE_INV_GL, and ITEM_TAP selects by it. Whatever reorders or
    // shortens the vector must therefore rebuild the rows, or a tap would pick the wrong slate.
    // The increment comes after add_row has used the same index for the row.
    row->get<SekibanScript>().SCROLLNO = index++;
    row->child("ItemName")->set_text(slate_title(slate));
    row->child("Worth")->set_text(
        fmt::format("Rate {}, {} reward item{}", slate.SLATE_RATE, slate.SLATE_REM, slate.SLATE_REM == 1 ? "" : "s"));
    row->child("ItemIcon")->set_sprite(slate_icon(slate));
    row->child("ItemLockIcon")->show(slate.locked());
  }
  if (scrolling == kToTop) scroll_to_top(slate_list());
  window->child("SLATEUSEGROUP/SLATEU_INVGROUPS/SLATE_INV_COUNT")
      ->set_text(fmt::format("{}/{}", SLATE_INV_GL.size(), SLATE_MAX));
  window->child("Empty")->show(SLATE_INV_GL.empty());
  // Clears the panel and hides the action buttons, but leaves SLATE_NOW_NO alone; ITEM_LOCK relies
  // on this to select the same slate again.
  show_details(nullptr);
}

// The maze and its reward go by the three values, since the slate itself is gone by then.
void select_slate(int index) {
  // Stored before the check, so an index outside the list still replaces the old selection, while
  // the three maze values and the panel keep their contents.
  SLATE_NOW_NO = index;
  const SLATE_C* slate = selected_slate();
  if (!slate) return;
  SLATE_LV_GL = slate->SLATE_LV;
  SLATE_RATE_BUFF = slate->SLATE_RATE;
  SLATE_REM_GL = slate->SLATE_REM;
  // The row is looked up by name and index, so the list must have been rebuilt since the vector
  // last changed.
  mark_row(*rows_of(slate_list())->child(fmt::format("SLATEU_ITEM{}", index)));
  show_details(slate);
}

// Removes the selected slate, which must exist, and saves the list.
void ITEM_DELETE_SUBFUNC() {
  // Pointers and references to this slate and to those after it are invalid from here on, so
  // callers must have finished with them.
  SLATE_INV_GL.erase(SLATE_INV_GL.begin() + SLATE_NOW_NO);
  PLAYER_C::SLATE_SAVE();
}

NodeRef open_plain(std::string_view name) {
  play_sound(SelectAudio);
  return WNDOPEN_BY_NAME(name);
}

void ask_about(const SLATE_C& slate, std::string_view name) {
  const NodeRef confirmation = open_plain(name);
  confirmation->child("SLATENAME")->set_text(slate_title(slate, " "));
  confirmation->child("Portrait")->set_sprite(slate_icon(slate));
}

void SEKIBAN_WNDOPEN() {
  // The player's gold is negative while in debt; the rule refuses while it is below -700,000,000.
  if (const auto refusal = slate_menu_refusal(PLAYER_C::PL_GOLD); !refusal.empty()) return IWindowShow(refusal);
  open_plain("SLATECHECKWND");
}

void SLATE_USE_WNDOPEN() {
  // Must come first, because the rebuild below works through this node.
  window = open_with_flourish("SLATEMANAGEWND");
  SLATE_NOW_NO = 0;
  SLATE_LV_GL = 0;
  SLATE_CONTENT_SET(kToTop);
}

void ITEM_LOCK() {
  SLATE_C* slate = selected_slate();
  if (!slate) return;
  slate->SLATE_LOCK_FLG = !slate->locked();
  PLAYER_C::SLATE_SAVE();
  InstantText(slate->locked() ? "Slate locked." : "Slate unlocked.");
  // The rebuild refreshes the lock icon in the row but clears the panel, so the same index is
  // selected again to bring back the details, the buttons and the new button text. Locking moves
  // no slate, so the index still fits.
  SLATE_CONTENT_SET(kKeepPlace);
  select_slate(SLATE_NOW_NO);
}

void ITEM_DELETE_CONFIRM() {
  const SLATE_C* slate = selected_slate();
  if (!slate) return;
  // A locked slate gets a message instead of the confirmation window.
  slate->locked() ? InstantText("Slate locked.") : ask_about(*slate, "SLATEALLDELETEWND1");
}

void delete_selected() {
  // The lock is tested again at the moment of deletion. If nothing may be deleted, the list is
  // still rebuilt and the confirmation still closes.
  if (const SLATE_C* slate = selected_slate(); slate && !slate->locked()) ITEM_DELETE_SUBFUNC();
  SLATE_CONTENT_SET(kKeepPlace);
  close_named_window("SLATEALLDELETEWND1");
}

void ITEM_ALL_DELETEFUNC() {
  SLATE_ALL_DELETE();
  SLATE_CONTENT_SET(kToTop);
  close_named_window("SLATEALLDELETEWND2");
}

void SLATE_SORT() {
  // The sort also turns SLATEFLG, so each press reverses the order. The rebuild must follow,
  // because the row numbers of the old order no longer fit.
  sort_slates(SLATE_INV_GL, PLAYER_C::SLATEFLG);
  PLAYER_C::SLATE_SAVE();
  SLATE_CONTENT_SET(kToTop);
  play_sound(kirikaeAudio);
}

void ITEM_USE_CONFIRM() {
  if (const SLATE_C* slate = selected_slate()) ask_about(*slate, "SLATEUSEOKWND");
}

// Uses up the selected slate to start its maze. The stage and the field name are taken from the
// slate while it still exists; its level, rate and reward count were already copied by
// select_slate, and the reward at the maze's end is worked out from those copies.
void enter_maze() {
  const SLATE_C* slate = selected_slate();
  if (!slate) return;
  STAGE_NO_GL = slate_stage(*slate);
  STAGE_SP_NO_GL = area::kSlateMaze;
  SLATE_FIELD_NAME = slate_name(*slate) + "Slate";
  current_special_row().FIELD_CNT = 1;
  current_special_row().S_CLEAR_FLG = 0;
  start_chosen_stage();
  // Comes after the last use of `slate`, which dangles once the element is erased. The stage start
  // has returned by then.
  ITEM_DELETE_SUBFUNC();
  for (const char* name : {"SLATEMANAGEWND", "SLATECHECKWND", "SLATEUSEOKWND"}) close_named_window(name);
}

const auto kRegistered = component<SekibanScript>("SekibanScript")
                             .field("SL_ELEM", &SekibanScript::SL_ELEM)
                             .handler("ITEM_TAP", &SekibanScript::ITEM_TAP)
                             .handler("SL_PLUS", &SekibanScript::SL_PLUS)
                             .handler("SL_MINUS", &SekibanScript::SL_MINUS)
                             .handler("WCLOSE", close_own_window);

const bool kHandlers[] = {
    handler("SekibanScript::SEKIBAN_WNDOPEN", SEKIBAN_WNDOPEN),
    handler("SekibanScript::SEKIBAN_DETAIL_OPEN", [] { open_with_flourish("SEKIBANDETAILS"); }),
    handler("SekibanScript::SLATE_USE_WNDOPEN", SLATE_USE_WNDOPEN),
    handler("SekibanScript::ITEM_LOCK", ITEM_LOCK),
    handler("SekibanScript::ITEM_DELETE_CONFIRM", ITEM_DELETE_CONFIRM),
    handler("SekibanScript::ITEM_DELETE", delete_selected),
    handler("SekibanScript::ITEM_ALL_DELETE_CONFIRM", [] { open_plain("SLATEALLDELETEWND2"); }),
    handler("SekibanScript::ITEM_ALL_DELETEFUNC", ITEM_ALL_DELETEFUNC),
    handler("SekibanScript::SLATE_SORT", SLATE_SORT),
    handler("SekibanScript::ITEM_USE_CONFIRM", ITEM_USE_CONFIRM),
    handler("SekibanScript::ITEM_USE", enter_maze),
};

const bool kSlateListWindowKept = keep_initial_values(window);

}  // namespace

// SCROLLNO was given to this row by the last rebuild of the list.
void SekibanScript::ITEM_TAP() {
  select_slate(SCROLLNO);
  play_sound(KeyInAudio);
}

// The gap goes between "Lv." and the number: words 0 and 0 at level 40 with a space give "Lower
// ThinSlate Lv. 40".
std::string slate_title(const SLATE_C& slate, std::string_view gap) {
  return fmt::format("{}Slate Lv.{}{}", slate_name(slate), gap, slate.SLATE_LV);
}

// Throws if the second word has no icon, so bind_slate_icons must have filled the list before a
// slate is drawn.
Sprite slate_icon(const SLATE_C& slate) { return SLATE_ICONLIST_GL.at(slate.CROWN_B); }
