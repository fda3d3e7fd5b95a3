// The item window's use button: what the selected supply item does, what the player is told, and taking the item.
#include <fmt/format.h>

#include "character/level_rules.h"
#include "character/stat_rules.h"
#include "core/income.h"
#include "core/player_hero.h"
#include "core/save_families.h"
#include "economy/currency_labels.h"
#include "engine/scene.h"
#include "equipment/equipment_rules.h"
#include "equipment/forge_windows.h"
#include "items/inventory.h"
#include "items/item_detail.h"
#include "items/item_table.h"
#include "items/item_use_rules.h"
#include "items/item_window.h"
#include "items/treasure_box_window.h"
#include "pets/new_pet_windows.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/sounds.h"

using namespace item_use;
using namespace inv_kind;
using namespace PLAYER_C;

namespace {

// The sum saturates before the cap is applied, so a huge amount cannot wrap round. Healing
// 99,999,999 on 200 HP with a maximum of 5,000 ends at 5,000.
void heal_up_to(int64_t& current, int amount, Stat maximum) {
  current = std::min<int64_t>(saturating_add(current, amount), GSD::NOW_STATUS_GET(maximum));
}

// Only the pools that the kind heals are written. Healing the other one by 0 would not be neutral,
// since heal_up_to would also cut a value above the maximum.
void KAIHUKU(const Heal& heal) {
  const Healing healing =
      inventory_healing(heal.kind, heal.value, GSD::NOW_STATUS_GET(Stat::kPotion), GSD::NOW_STATUS_GET(Stat::kHp));
  if (heal.heals_hp()) heal_up_to(PL_NOW_HP, healing.hp, Stat::kHp);
  if (heal.heals_tp()) heal_up_to(PL_NOW_TP, healing.tp, Stat::kTp);
}

// Both counters go up by one before ACC_SAVE runs, so they stay in step.
void plant_seed(int& points, int& seeds) {
  add_to(points, 1);
  add_to(seeds, 1);
  ACC_SAVE();
}

// One full bag among the slots is enough to fail, and the slots after it are not checked.
bool every_bag_has_room() {
  for (int slot = 0; slot < eq_slot::kCount; ++slot) {
    if (!GSD::ITEM_INV_CHECK(kEquipment, slot, 0)) return false;
  }
  return true;
}

// Each of these returns whether the item is used up.

bool use(const Heal& heal) {
  // A heal counts as used even when the hero was already at the maximum.
  KAIHUKU(heal);
  return true;
}

bool use(StatusSeed) {
  plant_seed(PL_STATUSPOINT, PL_STATUSSEED);
  return true;
}

bool use(SkillSeed) {
  plant_seed(PL_SKILLPOINT, PL_SKILLSEED);
  return true;
}

bool use(GoldTicket) {
  const int gold = gold_ticket_amount(rng());
  gain_gold(gold);
  GSD::MenuGoldSet();
  ContinueObject::InstantText(fmt::format("{}Obtained G.", gold));
  return true;
}

bool use(EvilFruit) {
  // The amount is worked out once, before either total grows, so both totals and the message use
  // the same number.
  const Decimal experience = evil_fruit_experience(PL_LV, next_level_cost());
  PL_EXP += experience;
  PL_EXP_ALL += experience;
  ContinueObject::InstantText(fmt::format("Obtained {} EXP.", experience));
  play_sound(GSD::renseiaudio);
  return true;
}

// Both refusals come before the piece is added, and returning false keeps the chest. The ownership
// check runs only for a chest that carries a refusal text; for the others already_owned is null.
bool use(const FixedPiece& chest) {
  if (!GSD::ITEM_INV_CHECK(kEquipment, chest.piece.ELEMENT, 0)) return false;
  if (chest.already_owned && ContinueObject::EQUIPMENT_CHECK(chest.piece.ID)) {
    ContinueObject::IWindowShow(chest.already_owned);
    return false;
  }
  GSD::ITEM_EQ_INV_ADD(chest.piece);
  ContinueObject::IWindowShow(chest.message);
  return true;
}

// The result is false whichever window opens, so USEITEM takes nothing here. With any equipment
// bag full, the choose-one window stays shut and the item is kept.
bool use(Window window) {
  if (window == Window::kDemonEgg) open_egg_window();
  if (window == Window::kChooseOne && every_bag_has_room()) ContinueObject::EQSWNDOPEN();
  if (window == Window::kRebornBook) ContinueObject::EQREWNDOPEN();
  return false;
}

// Takes the alternatives of Use that have a take_effect overload and no use function of their own.
// AutoHeal and ExpBoost are structs, so they add no sound here.
template <Timed Effect>
bool use(Effect effect) {
  take_effect(effect);
  if (std::is_enum_v<Effect>) play_sound(GSD::renseiaudio);
  return true;
}

// Works on whatever INVELEMENT_GL and INVNO_GL select at this moment, so it must run before
// anything changes the selection. COUNTONLYSET comes after ITEM_USE because it reads the new
// count, and drops the row when that reaches zero.
void consume_selected(bool audible = true) {
  if (audible) play_sound(GSD::ITEMUSECLIP_GL);
  GSD::ITEM_USE(GSD::INVELEMENT_GL, GSD::INVNO_GL);
  SET_INVENTRY_SCRIPT::COUNTONLYSET();
  PL_SAVE();
}

class ItemUseScript : public Component {
 public:
  void itemuse() { USEITEM(); }

 private:
  void USEITEM() {
    const ITEM_C* item = selected_goods();
    if (!item || GSD::INVELEMENT_GL != kSupply) return;
    const SaveBatch batch;
    if (const std::optional<BoxKind> box = box_kind_of(item->ITEM_ID)) return GATYA(*box);
    // An item without an entry in the use table ends here: no sound, nothing taken.
    const Use* effect = use_of(item->ITEM_ID);
    if (effect && std::visit([](const auto& each) { return use(each); }, *effect)) consume_selected();
  }

  // A full inventory can be found before the box is opened or reported by the opening itself. Both
  // ways return before consume_selected, so the box is kept.
  void GATYA(BoxKind kind) {
    if (const std::optional<FullInventory> full = box_refusal(kind)) return refuse(kind, *full);
    const std::variant<BoxPrize, FullInventory> opened = open_treasure_box(kind);
    if (const auto* full = std::get_if<FullInventory>(&opened)) return refuse(kind, *full);
    const bool supply_prize = is_supply_prize(std::get<BoxPrize>(opened));
    // A Godly Chest out of the Supreme box goes without the use sound.
    consume_selected(!(supply_prize && kind == BoxKind::kSupremeForge));
    SET_TRADE_SCRIPT::TRADE_MAT_SHOW_UPDATE();
    // Has to follow consume_selected: listing the prize can clear or move the selection that tells
    // which box to take.
    if (supply_prize) list_supply_prize(kind);
  }

  // The prize may have added a row to the supply list.
  static void list_supply_prize(BoxKind kind) {
    // As if the supply tab were pressed: the lists are rebuilt and nothing stays selected.
    if (kind == BoxKind::kSupremeForge) return open_inventory_tab(kSupply);
    SET_INVENTRY_SCRIPT::SETCONSUMEINV();
    // The Adventurer's Records leave the boxes they came from selected, ready for the next.
    const int boxes = GSD::C_INDEX_CHECK(item::kIncredibleChestForge);
    // The boxes are looked up again because taking the last one removes its row. A negative index
    // then leaves nothing to select.
    if (kind == BoxKind::kIncredibleForge && boxes >= 0) show_item_detail(kSupply, boxes);
  }

  void refuse(BoxKind kind, FullInventory full) {
    GSD::ITEM_INV_CHECK(full.kind, full.slot, 0);
    if (full.kind == kOther) start(DelayMessage("Others Inventory is full."));
    if (kind == BoxKind::kAdminConsole) start(DelayMessage("Weapon Inventory is full."));
  }

  // The text is taken by value so that the coroutine holds its own copy during the wait; a
  // reference could outlive the caller's string.
  static Routine DelayMessage(std::string mes) {
    co_await seconds(0.5f);
    ContinueObject::InstantText(mes);
  }
};

const auto kRegistered = component<ItemUseScript>("ItemUseScript").handler("itemuse", &ItemUseScript::itemuse);

}  // namespace
