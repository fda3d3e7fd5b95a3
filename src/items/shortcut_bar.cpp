/*
 * Assigns supply items to the shortcut slots, uses one when its button is tapped, and keeps the
 * buttons' pictures and counts current. All of this meets in SHORTCUT_ARRAY, which holds an item
 * id for each slot: the window writes it, while taps and refreshes read it through item_on.
 * Refreshing writes to the nodes that SHORTCUT_GET has found, so that has to run first.
 */
#include "items/shortcut_bar.h"

#include <fmt/format.h>

#include "battle/field_effects.h"
#include "character/stat_rules.h"
#include "core/player_hero.h"
#include "core/save_families.h"
#include "engine/base/initial_values.h"
#include "engine/base/saturate.h"
#include "engine/scene.h"
#include "items/inventory.h"
#include "items/item_detail.h"
#include "items/item_icons.h"
#include "items/item_table.h"
#include "items/item_use_rules.h"
#include "items/item_window.h"
#include "ui/sounds.h"
#include "ui/window_manager.h"

using namespace GSD;

namespace {

using GSD::SHORTCUTWND;

// An id that the table lacks gives the row of kEmptyShortcut, so callers need no null check; that
// row has to exist.
const ITEM_C& item_on(size_t slot) {
  const ITEM_C* item = ITEMDIC.find(SHORTCUT_ARRAY.at(slot));
  return item ? *item : ITEMDIC.at(item::kEmptyShortcut);
}

void show_slots() {
  SHORTCUTWND->child("Advice")->set_text(
      fmt::format("Choose a slot for {}. On a stage, one tap on that slot uses it.", ITEMN_TEXT->text()));
  // Slots count from 0 and nodes from 1: slot 0 fills "Slot1" and its "ShortcutText01".
  for (size_t slot = 0; slot < SHORTCUT_ARRAY.size(); ++slot) {
    const NodeRef row = SHORTCUTWND->child(fmt::format("Slot{}", slot + 1));
    row->child(fmt::format("ShortcutText{:02}", slot + 1))->set_text(item_on(slot).ITEM_NAME);
    row->child("ItemIcon")->set_sprite(item_icon(item_on(slot).ITEM_ID));
  }
}

struct ShortCutSetScript : Component {
  int scno = 0;  // the slot

  void SetShortCut() const {
    const ITEM_C* item = selected_goods();
    if (!item || !item->ITEM_SC_FLG) return;
    // The slot keeps the id and not the bag's row, so it still names the item after rows move or
    // the stack runs out. Other slots are not searched, so one item can stand on several.
    SHORTCUT_ARRAY.at(scno) = item->ITEM_ID;
    SC::ShortCutSave();
    show_slots();
    play_sound(kirikaeAudio);
  }
};

// The gauges cut the value back to its maximum.
void heal(int64_t& current, int amount, std::string_view gauge) {
  // The text below names the whole amount, even if the gauge had less to fill.
  add_to(current, amount);
  ContinueObject::TextShow(fmt::format("{}+{}", gauge, amount), 0.5f, text_color::kPlain);
}

// Returns whether the bar can use such an item.
template <class Effect>
bool use_from_bar(const Effect& effect) {
  // The type of the effect picks the branch at compile time. One Heal can fill both gauges. An
  // effect that is neither Heal nor Timed reaches the last branch, whose false keeps the item from
  // being used up.
  if constexpr (std::same_as<Effect, item_use::Heal>) {
    const Healing healing = bar_healing(effect, NOW_STATUS_GET(Stat::kPotion), NOW_STATUS_GET(Stat::kHp));
    if (effect.heals_hp()) heal(PLAYER_C::PL_NOW_HP, healing.hp, "HP");
    if (effect.heals_tp()) heal(PLAYER_C::PL_NOW_TP, healing.tp, "TP");
    return true;
  } else if constexpr (Timed<Effect>) {
    take_effect(effect);
    play_sound(std::same_as<Effect, item_use::ExpBoost> ? ITEMUSECLIP_GL : renseiaudio);
    return true;
  } else {
    return false;
  }
}

struct ShortcutItemClickScript : Component {
  int SNO = 0;  // the slot

  void ItemSCFunc() const {
    const ITEM_C& item = item_on(SNO);
    const item_use::Use* use = use_of(item.ITEM_ID);
    if (!use || !item.ITEM_SC_FLG || C_COUNT_CHECK(item.ITEM_ID) < 1) return;
    // The effect comes first, and one unit is taken only if the bar could apply it.
    if (std::visit([](const auto& effect) { return use_from_bar(effect); }, *use)) USECHECK(item.ITEM_ID);
  }

  static void USECHECK(std::string_view id) {
    // The batch lasts to the end of the function and so also covers SETCONSUMEINV, which saves the
    // supply. The spent item and the player's new state are thus written together.
    const SaveBatch batch;
    ITEM_DELETE(inv_kind::kSupply, id, 1);
    PLAYER_C::PL_SAVE();
    SET_INVENTRY_SCRIPT::SETCONSUMEINV();
    play_sound(ITEMUSECLIP_GL);
  }
};

// A missing button gives empty nodes instead of an error, for scenes without the bar.
SHORTCUT_C find_shortcut(const std::string& button, std::string_view label) {
  const NodeRef found = try_find_node(button);
  return found ? SHORTCUT_C{found->child("Icon"), found->child(label)} : SHORTCUT_C{};
}

const bool kWindow = scene_window({.name = "SHORTCUTWND", .node = &SHORTCUTWND, .fill = show_slots});
const auto kSet = component<ShortCutSetScript>("ShortCutSetScript")
                      .field("scno", &ShortCutSetScript::scno)
                      .handler("SetShortCut", &ShortCutSetScript::SetShortCut);
const auto kUse = component<ShortcutItemClickScript>("ShortcutItemClickScript")
                      .field("SNO", &ShortcutItemClickScript::SNO)
                      .handler("ItemSCFunc", &ShortcutItemClickScript::ItemSCFunc);

}  // namespace

void ContinueObject::SHORTCUT_GET() {
  // The order of the names fixes the index: ASKILL_1 goes to 0 and HSKILL_1 to 3. There may be no
  // more names than the array has entries.
  for (size_t i = 0; const char* name : {"ASKILL_1", "ASKILL_2", "ASKILL_3", "HSKILL_1", "HSKILL_2", "HSKILL_3"}) {
    SHORTCUT_S_ARRAY[i++] = find_shortcut(name, "Lv");
  }
  for (size_t i = 0; i < SHORTCUT_I_ARRAY.size(); ++i) {
    SHORTCUT_I_ARRAY[i] = find_shortcut(fmt::format("PSS_{}", i + 1), "Count");
  }
}

void refresh_item_shortcuts() {
  // What the buttons show now: this runs several times a second, and is nearly always a no-op.
  static std::array<std::pair<std::string, int>, SHORTCUT_I_ARRAY.size()> shown;
  [[maybe_unused]] static const bool kShownKept = keep_initial_values(shown);
  for (size_t slot = 0; slot < shown.size(); ++slot) {
    const std::string& id = item_on(slot).ITEM_ID;
    const int count = C_COUNT_CHECK(id);
    // Compares with what was last written here, not with the nodes themselves, so a change made to
    // a button elsewhere is not noticed until the item or its count changes.
    if (shown[slot].first == id && shown[slot].second == count) continue;
    shown[slot] = {id, count};
    const SHORTCUT_C& button = SHORTCUT_I_ARRAY[slot];
    button.ICON->set_sprite(item_icon(id));
    // An item that has run out stays on its button, dimmed and with the count 0; only an empty
    // slot shows no number.
    button.ICON->set_alpha(count > 0 ? 1 : 0.35f);
    const bool empty = id == item::kEmptyShortcut;
    button.LV_COUNT_TXT->set_text(empty ? "" : std::to_string(count));
    // A tap on an empty slot does nothing, so it says where it is filled instead.
    button.LV_COUNT_TXT->parent()->child("EmptyHint")->set_text(empty ? "Set in Items" : "");
  }
}
