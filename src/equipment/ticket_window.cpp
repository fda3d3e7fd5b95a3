// The choose-one window: a Limit Equipment ticket buys any piece of the item table, at +50 and Epic.
#include "core/save_families.h"
#include "engine/base/initial_values.h"
#include "engine/base/random.h"
#include "equipment/equipment_labels.h"
#include "equipment/forge_rules.h"
#include "equipment/forge_state.h"
#include "equipment/forge_windows.h"
#include "equipment/piece_inspector.h"
#include "equipment/piece_picker.h"
#include "items/inventory.h"
#include "items/inventory_labels.h"
#include "items/item_icons.h"
#include "items/item_table.h"
#include "items/item_window.h"
#include "ui/messages.h"
#include "ui/sounds.h"

namespace {

using ContinueObject::IWindowShow;

// The row names of this list; EQS_TABRESET fills it and ITEM_TAP marks the tapped row through the
// same type.
constexpr SlotList kList{"EQS_PANEL", "EQS_EQ", "EQS_ITEM", "EQS_ITEM"};
constexpr char kNothingChosen[] = "No item selected.";

using GSD::EQS_EMEL_GL, GSD::EQS_ITEMID_GL;

// One component serves tabs and rows alike: a tab uses the slot, a row the item.
struct THEEQUIPMENTScript : Component {
  int EQS_ELEM = 0;    // a tab's slot
  std::string ITEMID;  // a row's item
};

// Drops the chosen item before listing the new slot, so a choice from the old tab cannot be bought
// unseen.
void EQS_TABRESET(int slot) {
  EQS_EMEL_GL = slot;
  EQS_ITEMID_GL.clear();
  inspector("EQS_INVGROUPS").clear();
  kList.list_items(slot, true, ticket_offers, [](NodeRef row, const ITEM_C& item) {
    // The preview supplies the name and the rank frame, so the row shows the ticket's piece and
    // not the bare table row.
    const EQUIP_INV_C piece = ticket_preview(item.ITEM_ID);
    row->child("ItemName")->set_text(display_name(piece));
    row->child("ItemRLIcon")->set_sprite(rank_frame(piece.EQRANK));
    // Stored on the row, because ITEM_TAP has nothing else to tell which item was tapped.
    row->get<THEEQUIPMENTScript>().ITEMID = item.ITEM_ID;
  });
}

void EQ_CHANGETAB(THEEQUIPMENTScript& tab) {
  EQS_TABRESET(tab.EQS_ELEM);
  play_sound(GSD::kirikaeAudio);
}

void ITEM_TAP(THEEQUIPMENTScript& row) {
  EQS_ITEMID_GL = row.ITEMID;
  SlotList::mark(row.node());
  inspector("EQS_INVGROUPS").show(ticket_preview(EQS_ITEMID_GL));
}

void GETITEM(Component&) {
  if (EQS_ITEMID_GL.empty()) return IWindowShow(kNothingChosen);
  // Takes the name from the details panel, which ITEM_TAP filled for this same item.
  open_bouncing("EQS_CONFIRM")->child("itemname")->set_text(find_node("EQS_INVGROUPS/EQS_ITEMN")->text());
}

// Makes the purchase. The tickets, the choice and the room are tested anew here, since the confirm
// window reserves nothing; each refusal comes before anything is added or spent.
void GETFUNC(Component& button) {
  if (GSD::C_COUNT_CHECK(item::kLimitEquipment) <= 0) return;
  if (EQS_ITEMID_GL.empty()) return IWindowShow(kNothingChosen);
  // The fight goes on behind the window, and may have filled the bag.
  if (!has_room_for(EQS_ITEMID_GL)) return show_bag_full(EQS_EMEL_GL);

  const SaveBatch batch;
  // Draws a fresh piece rather than handing over the preview.
  GSD::ITEM_EQ_INV_ADD(draw_ticket_piece(EQS_ITEMID_GL, rng()));
  // Follows the adding of the piece, within the same batch, so that the ticket is paid for
  // something received.
  GSD::ITEM_DELETE(inv_kind::kSupply, item::kLimitEquipment, 1);

  play_sound(GSD::ItemGetAudio);
  SET_INVENTRY_SCRIPT::SETCONSUMEINV();
  IWindowShow(GSD::ITEMDIC.at(EQS_ITEMID_GL).ITEM_NAME + " obtained.");
  // The list window is destroyed by name, then the window that holds the pressed button is closed.
  find_node("EQUIPMENTWND")->destroy();
  close_parent(button);
}

const auto kRegistered = component<THEEQUIPMENTScript>("THEEQUIPMENTScript")
                             .field("EQS_ELEM", &THEEQUIPMENTScript::EQS_ELEM)
                             .handler("EQ_CHANGETAB", EQ_CHANGETAB)
                             .handler("ITEM_TAP", ITEM_TAP)
                             .handler("GETITEM", GETITEM)
                             .handler("GETFUNC", GETFUNC)
                             .handler("WNDCLOSE", close_parent);

}  // namespace

void ContinueObject::EQSWNDOPEN() {
  // Opened first, so that the nodes which EQS_TABRESET fills are there.
  open_with_flourish("EQUIPMENTWND");
  EQS_TABRESET(eq_slot::kWeapon);
}
