// The collection's windows. The player gives up one piece of each item for orbs and Orvane Gems, and the number of
// items donated unlocks the milestone rewards.
#include <fmt/format.h>

#include <algorithm>

#include "core/income.h"
#include "core/save_families.h"
#include "economy/currency_labels.h"
#include "engine/base/initial_values.h"
#include "engine/base/number_format.h"
#include "engine/base/random.h"
#include "equipment/collection.h"
#include "equipment/collection_rules.h"
#include "equipment/equipment_labels.h"
#include "equipment/milestone_table.h"
#include "equipment/piece_inspector.h"
#include "equipment/piece_picker.h"
#include "items/inventory.h"
#include "items/inventory_labels.h"
#include "items/item_icons.h"
#include "items/item_table.h"
#include "items/item_view.h"
#include "ui/messages.h"
#include "ui/sounds.h"

namespace {

using ContinueObject::EQCOL_LIST_CHECK;
using ContinueObject::IWindowShow;

constexpr SlotList kItemList{"EQD_PANEL", "EQD_EQ", "EQD_ITEM", "EQD_ITEM"};
constexpr SlotList kPieceList{"EQCOL_SPANEL", nullptr, "EQDSL_ITEM", "EQDSL_ITEM"};
constexpr SlotList kMilestoneList{"EQCOL_GPANEL", nullptr, "EQCOL_G_ITEM", "EQCOL_G_ITEM"};
constexpr char kNoPiece[] = "No Equipment selected.";

// A claimed milestone is saved as any number in this range.
constexpr int kLowestClaimMark = 2;
constexpr int kHighestClaimMark = 89;

using GSD::EQCOL_TABNO_GL, GSD::EQCOL_ITEMNO_GL, GSD::EQCOL_SELECT_ELEM, GSD::EQCOL_SELECTITEM_INVNO;

// Shared by tabs, item rows, piece rows and plain buttons. Each of them uses just the field that
// concerns it and leaves the others at their defaults.
struct eqcolScript : Component {
  int TABNO = 0;           // a tab's slot
  std::string ATTACHMENT;  // the item of a row of the donation window
  int INVNO = 0;           // the bag row of a row of the choose window
};

// BTNID indexes kMilestones and GSD::EQCOL_FLGLIST alike, so the two must stay in the same order.
struct eqcolGetScript : Component {
  int BTNID = 0;  // the row's milestone
};

int donated_count() { return static_cast<int>(GSD::EQCOLDIC.size()); }

void show_donated_count(std::string_view label) {
  find_node(label)->set_text(fmt::format("Donated:{}", donated_count()));
}

NodeRef open_audibly(std::string_view name) {
  play_sound(GSD::SelectAudio);
  return WNDOPEN_BY_NAME(name);
}

// The rows of the item's bag that hold a piece of it.
std::vector<int> rows_holding(const ITEM_C& item) {
  const auto& bag = GSD::E_INV_LIST_LIST_GL.at(item.ITEM_EQ_ELEM);
  std::vector<int> rows;
  for (int row = 0; row < std::ssize(bag); ++row) {
    if (bag[row].ID == item.ITEM_ID) rows.push_back(row);
  }
  return rows;
}

// Null while no piece is chosen or when the row lies past the end of the bag. The pointer leads
// into the bag itself, so it must not be used once a piece has been added or erased.
const EQUIP_INV_C* chosen_piece() {
  const auto& bag = GSD::E_INV_LIST_LIST_GL.at(EQCOL_SELECT_ELEM);
  const int row = EQCOL_SELECTITEM_INVNO;
  return row != kNoRow && row < std::ssize(bag) ? &bag[row] : nullptr;
}

void show_reward(std::string_view orbs, std::string_view gems) {
  find_node("EQD_INVGROUPS/EQD_ORB")->set_text(orbs);
  find_node("EQD_INVGROUPS/EQD_OG")->set_text(gems);
}

// Lists the slot's items that can still be donated. The details and the reward are blanked first,
// since the item they described may no longer be in the list.
void EQCOL_WNDSET(int slot, bool from_top) {
  inspector("EQD_INVGROUPS").clear();
  show_reward("", "");
  const auto is_wanted = [](const std::string& item_id) { return !EQCOL_LIST_CHECK(item_id); };
  kItemList.list_items(slot, from_top, is_wanted, [](NodeRef row, const ITEM_C& item) {
    row->child("ItemName")->set_text(item.ITEM_NAME);
    row->child("OwnedMark")->show(!rows_holding(item).empty());
    row->get<eqcolScript>().ATTACHMENT = item.ITEM_ID;
  });
}

void EQCOL_TABCHANGE(int slot, bool from_top) {
  play_sound(GSD::kirikaeAudio);
  // Remembered so that donate_chosen_piece can list the same slot again after a donation.
  EQCOL_TABNO_GL = slot;
  EQCOL_WNDSET(slot, from_top);
}

void EQCOLOPEN(Component&) {
  open_audibly("EQCOLWND");
  show_donated_count("KIZOU_V");
}

void EQCOL_DONATWND(Component&) {
  open_audibly("EQCOLDNATEWND");
  EQCOL_TABCHANGE(eq_slot::kWeapon, true);
  show_donated_count("EQD_COUNT_V");
}

// Fixes the item and its reward for the steps that follow. The choose window looks for pieces of
// EQCOL_ITEMNO_GL, and the confirmation and the donation both read EQCOL_ORB and EQCOL_OG instead
// of working the reward out again.
void ITEMTAP(eqcolScript& row) {
  EQCOL_ITEMNO_GL = row.ATTACHMENT;
  SlotList::mark(row.node());
  inspector("EQD_INVGROUPS").show({.ID = EQCOL_ITEMNO_GL});
  const DonationReward reward = donation_reward(GSD::ITEMDIC.at(EQCOL_ITEMNO_GL));
  GSD::EQCOL_ORB = reward.orbs;
  GSD::EQCOL_OG = reward.gems;
  show_reward(std::to_string(GSD::EQCOL_ORB), std::to_string(GSD::EQCOL_OG));
}

void EQCOL_SELECT_ITEM_CONTENT_INSTANTIATE(const std::string& item_id) {
  const ITEM_C* item = GSD::ITEMDIC.find(item_id);
  // An id without a table row gives an empty list, and EQCOL_SELECT_ELEM then keeps its former
  // bag.
  const std::vector<int> rows = item ? rows_holding(*item) : std::vector<int>();
  if (item) EQCOL_SELECT_ELEM = item->ITEM_EQ_ELEM;
  GSD::EQCOL_SELECT_COUNT = static_cast<int>(rows.size());
  // The list shows a selection of the bag, so a position in it is not a bag row. If bag rows 2 and
  // 5 hold the item, the list has positions 0 and 1, and position 1 stores INVNO 5.
  kPieceList.rebuild(EQCOL_SELECT_ELEM, true, rows.size(), [&](NodeRef row, int index) {
    const EQUIP_INV_C& piece = GSD::E_INV_LIST_LIST_GL[EQCOL_SELECT_ELEM][rows[index]];
    show_piece_row(row, piece);
    row->child("ItemName")->set_text(display_name(piece));
    row->child("ItemName")->set_color(rank_color(piece.EQRANK));
    row->child("EquippedMark")->show(piece.EQFLG);
    show_effects(row, "ItemOP", "Effect {0}:{1}", piece);
    row->get<eqcolScript>().INVNO = rows[index];
  });
}

void ITEMDONATE_ITEMSELECT(Component&) {
  const NodeRef window = open_audibly("EQCOLSELECTWND");
  EQCOL_SELECT_ITEM_CONTENT_INSTANTIATE(EQCOL_ITEMNO_GL);
  // Forgets the choice of an earlier visit. That row number could now belong to another piece, or
  // to another bag.
  EQCOL_SELECTITEM_INVNO = kNoRow;
  // With nothing in the list there is nothing to give, so the gold button does not invite a tap.
  window->child("DonateBTN")
      ->set_enabled(!window->child("EQCOL_SPANEL/ScrollView/Viewport/Content")->children().empty());
}

void KIZOU_ITEM_TAP(eqcolScript& row) {
  EQCOL_SELECTITEM_INVNO = row.INVNO;
  // Visits each listed row, so that tapping a second piece takes the icon off the first.
  // EQCOL_SELECT_COUNT has to match the rows last built by EQCOL_SELECT_ITEM_CONTENT_INSTANTIATE.
  for (int k = 0; k < GSD::EQCOL_SELECT_COUNT; ++k) {
    const NodeRef other = kPieceList.row(k);
    // Compares the nodes' addresses, which makes the tapped row the one match.
    other->child("ItemSelectIcon")->show(&*other == &row.node());
  }
}

// Shows what would be given and gained but changes nothing. Whether the piece is locked, in use or
// already donated is tested in EQCOL_EXEC_FUNC.
void EQCOL_EXEC_CONFIRM(Component&) {
  const EQUIP_INV_C* piece = chosen_piece();
  if (!piece) return IWindowShow(kNoPiece);
  const NodeRef window = open_audibly("EQCOL_SELECTCONFIRM");
  window->child("Subject")->set_text(display_name(*piece));
  window->child("EQCOL_ORBC")->set_text(std::to_string(GSD::EQCOL_ORB));
  window->child("EQCOL_OVNC")->set_text(std::to_string(GSD::EQCOL_OG));
}

// Expects that EQCOL_EXEC_FUNC has made its checks: EQCOL_SELECTITEM_INVNO is a valid row, and the
// piece there may be given away. `item` has to be the table's row and not part of the bag, because
// it is still read after the piece is erased.
void donate_chosen_piece(const ITEM_C& item) {
  const SaveBatch batch;
  const int orbs = GSD::EQCOL_ORB, gems = GSD::EQCOL_OG;  // the reward shown when the item was tapped
  auto& bag = GSD::E_INV_LIST_LIST_GL[EQCOL_SELECT_ELEM];
  // Later pieces move up by one, so from here on EQCOL_SELECTITEM_INVNO no longer stands for the
  // donated piece. It is reset when the choose window is next opened.
  bag.erase(bag.begin() + EQCOL_SELECTITEM_INVNO);
  add_to(PLAYER_C::PL_ORBK, orbs);
  gain_gems(gems);
  GSD::EQCOLDIC.push_back(item.ITEM_ID);
  // The donation touches three families of the save: the donated ids, the bags and the player's
  // orbs and gems. Leaving one out would let them disagree after a restart.
  EQCOL_SAVE_C::EQCOL_SAVE();
  INVITEM_SAVE::INVSAVE(INVITEM_SAVE::kBags);
  PLAYER_C::PL_SAVE();

  play_sound(GSD::SellAudio);
  SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE_F();
  // Has to follow the push_back above: the list leaves out whatever is in EQCOLDIC, so the item
  // just donated disappears from it.
  EQCOL_TABCHANGE(EQCOL_TABNO_GL, false);
  show_donated_count("KIZOU_V");
  show_donated_count("EQD_COUNT_V");
  IWindowShow(fmt::format("Equipment donated, obtained {} Orbs and {} Orvane Gems.", orbs, gems));
}

// Looks the piece up afresh and tests it before anything is spent. A missing, locked or equipped
// piece leaves both windows open for another choice, while an item that was already donated closes
// them just as a donation does.
void EQCOL_EXEC_FUNC(Component& button) {
  const EQUIP_INV_C* piece = chosen_piece();
  if (!piece) return IWindowShow(kNoPiece);
  if (piece->EQFLG || piece->LOCKFLG) return ContinueObject::InstantText("Can't donate Equipment locked or in use.");
  if (EQCOL_LIST_CHECK(piece->ID)) {
    IWindowShow("Equipment already donated.");
  } else {
    // Passes the table's row for the piece. `piece` itself is invalid when the call returns.
    donate_chosen_piece(GSD::ITEMDIC.at(piece->ID));
  }
  find_node("EQCOLSELECTWND")->destroy();
  close_parent(button);
}

// Covers the milestones that have been claimed.
void EQCOL_HUTA() {
  for (int index = 0; index < GSD::EQCOL_LIMIT; ++index) {
    const NodeRef row = kMilestoneList.row(index);
    const bool claimed = GSD::EQCOL_FLGLIST[index] != 0;
    row->child("BtnHt")->show(claimed);
    // The two marks exclude each other. With 20 items needed, an unclaimed row is marked ready
    // from the 20th donation on, and a claimed one is covered instead.
    row->child("ReadyMark")->show(!claimed && donated_count() >= kMilestones[index].TRADEBASE);
  }
}

void EQCOLITEMGETWND(Component&) {
  open_audibly("EQCOLTRADEWND");
  show_donated_count("eqcoltradevalues");
  kMilestoneList.rebuild(0, true, kMilestones.size(), [](NodeRef row, int index) {
    const auto [needed, item_id, amount] = kMilestones[index];
    const bool pays_gems = item_id == kGemReward;
    row->child("ItemIcon")->set_sprite(pays_gems ? Sprite::named("currency/6") : item_icon(item_id));
    row->child("ItemName")
        ->set_text(
            fmt::format("{} x {}", pays_gems ? "Orvane Gems" : GSD::ITEMDIC.at(item_id).ITEM_NAME, grouped(amount)));
    // The count is capped at the goal: 30 donations toward 20 read "20 / 20 donated".
    row->child("Goal")->set_text(fmt::format("{} / {} donated", std::min(donated_count(), needed), needed));
    row->get<eqcolGetScript>().BTNID = index;
  });
  // Must come after the rebuild, as it looks up the rows just made. It goes through EQCOL_LIMIT
  // rows, so kMilestones needs at least that many entries.
  EQCOL_HUTA();
}

// Returns the message for the player.
std::string pay_out(const Milestone& milestone) {
  if (milestone.ITEMID == kGemReward) {
    gain_gems(milestone.ITEMVALUE);
    PLAYER_C::PL_SAVE();
    return fmt::format("Obtained {} Orvane Gems.", milestone.ITEMVALUE);
  }
  const ITEM_C& item = GSD::ITEMDIC.at(milestone.ITEMID);
  item.is_equipment() ? GSD::ITEM_EQ_INV_ADD({.ID = item.ITEM_ID})
                      : GSD::ITEM_INV_ADD(item.ITEM_ID, milestone.ITEMVALUE);
  return fmt::format("{}Obtained {} pieces.", item.ITEM_NAME, milestone.ITEMVALUE);
}

const char* full_inventory_text(const ITEM_C& item) {
  if (item.is_equipment()) return GSD::DRNOT_MES.at(item.ITEM_EQ_ELEM);
  // The messages for the equipment slots come first, followed by one for supplies at index kCount
  // and one for the remaining kinds at kCount + 1.
  return GSD::DRNOT_MES.at(eq_slot::kCount + (item.ITEM_ELEM == inv_kind::kSupply ? 0 : 1));
}

// Checks in turn that the reward is unclaimed, that enough has been donated and that there is room
// for it. Each failure returns with its own message before anything has changed, so the player can
// try again later.
void GetFunc(eqcolGetScript& row) {
  const Milestone& milestone = kMilestones.at(row.BTNID);
  if (ContinueObject::EQCOL_ITEM_GET_CHECK(row.BTNID)) return IWindowShow(" obtained.");
  // With 17 of 20 items donated, 3 are missing and the message asks for 3 more; at 20 or above the
  // claim goes on.
  if (const int missing = milestone.TRADEBASE - donated_count(); missing > 0) {
    return IWindowShow(fmt::format("Donate {} more Equipment.", missing));
  }
  if (milestone.ITEMID != kGemReward && !has_room_for(milestone.ITEMID)) {
    return IWindowShow(full_inventory_text(GSD::ITEMDIC.at(milestone.ITEMID)));
  }

  const SaveBatch batch;
  // Both bounds are above 0, so whichever number is drawn, EQCOL_ITEM_GET_CHECK reports the
  // milestone as claimed and a second tap pays nothing.
  GSD::EQCOL_FLGLIST[row.BTNID] = rng().between(kLowestClaimMark, kHighestClaimMark);
  EQCOL_SAVE_C::EQCOL_FLG_SAVE();
  IWindowShow(pay_out(milestone));
  // Run after the flag is set, so that the row just paid is covered.
  EQCOL_HUTA();
  SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE_F();
  play_sound(GSD::EquipBtnAudio);
}

// The handler names are the strings by which the windows call these functions. TABNO is registered
// as a field because nothing here assigns it; ATTACHMENT and INVNO are filled in as the rows are
// built.
const auto kWindows = component<eqcolScript>("eqcolScript")
                          .field("TABNO", &eqcolScript::TABNO)
                          .handler("EQCOLOPEN", EQCOLOPEN)
                          .handler("EQCOL_DONATWND", EQCOL_DONATWND)
                          .handler("EQCOL_TABCHANGE", [](eqcolScript& tab) { EQCOL_TABCHANGE(tab.TABNO, true); })
                          .handler("ITEMTAP", ITEMTAP)
                          .handler("ITEMDONATE_ITEMSELECT", ITEMDONATE_ITEMSELECT)
                          .handler("KIZOU_ITEM_TAP", KIZOU_ITEM_TAP)
                          .handler("EQCOL_EXEC_CONFIRM", EQCOL_EXEC_CONFIRM)
                          .handler("EQCOL_EXEC_FUNC", EQCOL_EXEC_FUNC)
                          .handler("EQCOLITEMGETWND", EQCOLITEMGETWND)
                          .handler("CLOSEWND", close_parent_audibly);
const auto kMilestoneRow = component<eqcolGetScript>("eqcolGetScript").handler("GetFunc", GetFunc);

}  // namespace
