/*
 * Carries a dropped piece from the field into the bag. drop_chest() stores the contents on a chest
 * node; a tap works out the bonus, copies everything to a drop window and removes the chest. The
 * window's buttons then pay the bonus, with or without the piece. take_dropped_piece() can also be
 * called directly and pays no bonus. bind_dropped_chests() has to find the two parent nodes before
 * a chest or window is created.
 */
#include "items/dropped_chest.h"

#include <fmt/format.h>

#include "battle/battle_state.h"
#include "core/player_records.h"
#include "core/save_families.h"
#include "economy/currency_labels.h"
#include "engine/base/number_format.h"
#include "engine/base/saturate.h"
#include "engine/scene.h"
#include "equipment/stat_labels.h"
#include "items/inventory.h"
#include "items/inventory_labels.h"
#include "items/item_icons.h"
#include "items/prize_card.h"
#include "items/sale_rules.h"
#include "ui/feedback.h"
#include "ui/sounds.h"
#include "world/stage_state.h"

namespace {

EQUIP_INV_C piece_in(const CHESTBUFF_C& c) {
  // The slot comes from the item table, not from ITEM_ELEM, which holds the inventory kind.
  const int slot = GSD::ITEMDIC.at(c.ITEM_ID).ITEM_EQ_ELEM;
  // Filled by position: id, slot, plus value, three pairs of option and value, then rank. Swapped
  // integers would still compile.
  return {c.ITEM_ID,  slot,         c.ITEM_PVALUE, c.ITEM_OP1,   c.ITEM_OP1_V,
          c.ITEM_OP2, c.ITEM_OP2_V, c.ITEM_OP3,    c.ITEM_OP3_V, c.ITEM_RARE};
}

// The item's own main stat, before rank and plus value.
std::string base_stat_text(const ITEM_C& row) {
  const std::string stat = GSD::EQ_OPNGET(row.ITEM_EQ_ELEM, std::to_string(row.ITEM_VALUE));
  return row.ITEM_EQ_ELEM == eq_slot::kWeapon ? fmt::format("{} [ {}s ]", stat, float_text(row.ITEM_SPD)) : stat;
}

// Fills the four bonus fields in place, from the row, rank and plus value. Until then they keep
// the values the drop gave them.
void add_bonus(CHESTBUFF_C& contents) {
  const ITEM_C& row = GSD::ITEMDIC.at(contents.ITEM_ID);
  const SaleYield bonus = chest_bonus(row, contents.ITEM_RARE, contents.ITEM_PVALUE);
  contents.D_F_GOLD = bonus.gold;
  contents.D_F_MAT = bonus.materials;
  contents.D_F_ORVANE = bonus.gems;
  contents.D_F_MATELEM = row.ITEM_EQ_ELEM;
}

void show_bonus(const Node& panel, const CHESTBUFF_C& contents) {
  panel.child("D_MatGC")->set_text(fmt::format(" {}", contents.D_F_GOLD));
  panel.child("D_MatC")->set_text(fmt::format(" x {}", contents.D_F_MAT));
  panel.child("D_MatC2")->set_text(fmt::format(" x {}", contents.D_F_ORVANE));
  panel.child("D_MatI")->set_sprite(currency_icon(SLOT_MAT(contents.D_F_MATELEM)));
}

void count_pickup() {
  add_to(PLAYER_C::PL_EQGET_COUNTER, 1);
  play_sound(GSD::EqetClip);
}

// On a chest, and on the drop window that takes over its contents.
class ChestScript : public Component {
 public:
  // Held by value, so the drop window keeps its contents after the chest is destroyed.
  CHESTBUFF_C cbc;

  void ChestClick() {
    // While DEAD_FLG is set a tap does nothing, and the chest stays.
    if (GSD::DEAD_FLG) return;
    play_sound(GSD::ChestOClip);
    // An addition to the opening sound, for legend rank and above.
    if (cbc.ITEM_RARE >= EQRANK::kLegend) play_sound(GSD::LGAudio);
    // Has to precede the copy below, or the window would show and pay a bonus that was never
    // worked out.
    add_bonus(cbc);

    const NodeRef window = instantiate("DROP_W", GSD::CHESTWGROUP_GL);
    window->get<ChestScript>().cbc = cbc;
    PrizeCard{window, "D_", "D_GoldStarOBJ", ":"}.show_piece(piece_in(cbc),
                                                             base_stat_text(GSD::ITEMDIC.at(cbc.ITEM_ID)));
    show_bonus(*window->child("D_SELLOBJ"), cbc);
    ContinueObject::OBJBND(window);
    node().destroy();
  }

  void OK() {
    const SaveBatch batch;
    // With a full bag the window stays open and nothing is paid, so the player can make room and
    // press again.
    take_dropped_piece(cbc) ? Destroyobj() : show_bag_full(cbc.D_F_MATELEM);
  }

  void NG() { Destroyobj(); }

 private:
  void Destroyobj() {
    // Pays out what add_bonus() stored; nothing is worked out anew here.
    collect({cbc.D_F_GOLD, SLOT_MAT(cbc.D_F_MATELEM), cbc.D_F_MAT, cbc.D_F_ORVANE});
    count_pickup();
    SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE_F();
    PLAYER_C::PL_SAVE();
    node().destroy();
  }
};

struct ChestDeleteScript : Component {
  float dtime = 30;  // seconds left

  void on_update(float seconds) override {
    // Subtracts first, then compares. In steps of 0.5 s the 60th update reaches exactly 0 and the
    // chest survives it; the 61st removes it. In town it goes at the next update, whatever time is
    // left. A chest removed here pays no bonus.
    if ((dtime -= seconds) < 0 || GSD::STAGE_NO_GL == kTownStage) node().destroy();
  }
};

const auto kChest = component<ChestScript>("ChestScript")
                        .handler("ChestClick", &ChestScript::ChestClick)
                        .handler("OK", &ChestScript::OK)
                        .handler("NG", &ChestScript::NG);
const auto kLifetime = component<ChestDeleteScript>("ChestDeleteScript");

}  // namespace

void drop_chest(const CHESTBUFF_C& contents, Vec2 point) {
  const NodeRef chest = instantiate("CHEST", GSD::CHESTGROUP_GL);
  chest->get<ChestScript>().cbc = contents;
  // The rank must be 0 to 3, one for each picture; at() throws for anything else.
  chest->child("cimg")->set_sprite(Sprite::named(GSD::TakaraImg.at(contents.ITEM_RARE)));
  chest->set_world_position(point);
  ContinueObject::OBJBND(chest);
}

bool take_dropped_piece(const CHESTBUFF_C& contents) {
  // Tested before anything is added or counted, so a refusal leaves no trace and the caller can
  // try again.
  if (!has_room_for(contents.ITEM_ID)) return false;
  GSD::ITEM_EQ_INV_ADD(piece_in(contents));
  count_pickup();
  return true;
}

void bind_dropped_chests() {
  GSD::CHESTGROUP_GL = find_node("CHESTGROUP");
  GSD::CHESTWGROUP_GL = find_node("CHESTWGROUP");
}
