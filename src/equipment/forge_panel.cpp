/*
 * Fills the forge part of the item window for the mode in WINDOW_FLG_GL and the refining kind in
 * RENSEI_FLG_GL. bind_forge_panel must come first, since the drawing code writes through the nodes
 * it finds. Opening the forge, tapping a row and clearing the detail panel each set the shared
 * selection state and then end in SetFunc, which redraws the enhancement or the refining controls
 * and does nothing in inventory mode. The chance shown is also left in K_END_PERCENT, and the
 * enhancement's costs in K_NEED_MAT_COUNT and K_NEED_GROW_COUNT.
 */
#include "equipment/forge_panel.h"

#include <fmt/format.h>

#include <array>

#include "core/player_upgrades.h"
#include "core/player_wallet.h"
#include "engine/base/initial_values.h"
#include "engine/base/number_format.h"
#include "engine/scene.h"
#include "equipment/equipment_rules.h"
#include "equipment/forge_rules.h"
#include "equipment/forge_state.h"
#include "equipment/stat_labels.h"
#include "items/inventory.h"
#include "items/item_detail.h"
#include "items/item_icons.h"
#include "items/item_table.h"
#include "items/item_view.h"
#include "items/item_window.h"
#include "ui/sounds.h"
#include "ui/text_windows.h"

using namespace GSD;

namespace {

constexpr Color kAffordable{0xff, 0xd7, 0x5e};
constexpr Color kTooDear{0xff, 0x8f, 0x8f};

struct RefiningTab {
  const char* title;
  const char* gem;
  float rate;
  const char* hint;
};

// By refining::Kind, from 1.
// clang-format off
constexpr std::array<RefiningTab, 4> kTabs = {{
  {"Enchant", item::kEnchantGem, 100,      "Select an Effect Slot,\nand tap \"Forge\",\nrandom Effect will be added."},
  {"Recast",  item::kRecastGem,  100,      "Select an Effect Slot,\nand tap \"Forge\",\nrandom Stat will be added."},
  {"Rank-up", item::kMatterGem,  EQP_BASE, "Select the Equipment to enhance.\nCommon Equipment can be updated to\nRare or Legend."},
  {"Mirror",  item::kMirrorGem,  20,       "Select an Effect Slot,\nand select the original and copy,\nan exact same Effect will be added."},
}};
// Used for a kind outside 1 to 4, such as the -1 left by closing the forge, so that kTabs is not
// indexed out of range.
constexpr RefiningTab kNoTab = {"Forge", item::kEnchantGem, 0, ""};

// The enhancement's, then those of the refining kinds.
constexpr std::array kStockPanels = {"GUROSUTO", "FABSTO", "REBSTO", "MATSTO", "MIRSTO"};

constexpr std::pair<const char*, const char*> kStockLabels[] = {
  {"GROWSTONE_VALUE", item::kGrowthGem},
  {"FABSTONE_VALUE",  item::kEnchantGem},
  {"REBSTONE_VALUE",  item::kRecastGem},
  {"MATSTONE_VALUE",  item::kMatterGem},
  {"MATSTONE_VALUE2", item::kBlessScroll},
  {"MATSTONE_VALUE3", item::kProtectionScroll},
  {"MIRSTONE_VALUE",  item::kMirrorGem},
};
// clang-format on

NodeRef header() { return ITEMWND->child("ForgeHeader"); }
NodeRef panels() { return ITEMWND->child("PANELGROUP/ForgePanels"); }
NodeRef part(std::string_view name) { return panels()->find(name); }

bool is_enhancing() { return WINDOW_FLG_GL == forge_mode::kEnhancing; }

std::array<NodeRef, 4> refining_lines() { return {RENSEI_OP0_TEXT, RENSEI_OP1_TEXT, RENSEI_OP2_TEXT, RENSEI_OP3_TEXT}; }
bool is_refining() { return WINDOW_FLG_GL == forge_mode::kRefining; }

const RefiningTab& open_tab() {
  return RENSEI_FLG_GL >= refining::kEnchant && RENSEI_FLG_GL <= refining::kMirror ? kTabs[RENSEI_FLG_GL - 1] : kNoTab;
}

std::string percent_text(float chance) { return fixed(chance, 2) + "％"; }

void offer(NodeRef button, NodeRef disabled_twin, bool possible) {
  button->show(possible);
  disabled_twin->show(!possible);
}

void offer(std::string_view button, std::string_view disabled_twin, bool possible) {
  offer(part(button), part(disabled_twin), possible);
}

void show_cost(NodeRef label, int cost, bool affordable) {
  label->set_text(std::to_string(cost));
  label->set_color(affordable ? kAffordable : kTooDear);
}

// The two materials can differ: the cost's picture follows the one passed in, which is kNoMaterial
// when the panel is cleared, while the stock goes by the open slot and so stays filled without a
// piece.
void show_slot_material(int elem) {
  const int material = SLOT_MAT(EQ_ELEM_GL);
  K_MAT_IMG->set_sprite(OOR_FLG ? NULLSP : currency_icon(elem));
  header()->find("MaterialStock/Icon")->set_sprite(currency_icon(material));
  header()->find("MaterialStock/value")->set_text(std::to_string(PLAYER_C::material(material)));
}

void blank_enhancement() {
  for (const NodeRef label : {K_MAT_NEED_V1, K_MAT_NEED_V2, part("SUC_P_VALUE"), part("SUC_A_VALUE")})
    label->set_text("");
  offer(KYOUKABTN_TR, KYOUKANOBTN_TR, false);
}

// K_NOW_PLUS_VALUE and K_UP_VALUE must be set before this runs, as the chance and the gain are
// read from them. A base stat of 100 costs 33 material and 1 Growth Gem.
void show_enhancement(int material, int base_stat) {
  const EnhancementCost cost = enhancement_cost(base_stat);
  K_NEED_MAT_COUNT = cost.material;
  K_NEED_GROW_COUNT = cost.growth_gems;
  K_END_PERCENT = static_cast<float>(enhancement_chance(K_NOW_PLUS_VALUE, PLAYER_C::SHOP_KYOUKALV));

  // The button wants one unit more than a try takes.
  const bool has_material = MATERIAL_S_CHECK(material, cost.material + 1);
  const bool has_gems = ITEM_BOOL_CHECK(inv_kind::kOther, item::kGrowthGem, cost.growth_gems);
  show_cost(K_MAT_NEED_V1, cost.material, has_material);
  show_cost(K_MAT_NEED_V2, cost.growth_gems, has_gems);
  part("SUC_P_VALUE")->set_text(percent_text(K_END_PERCENT));
  part("SUC_A_VALUE")->set_text("+" + fixed(K_UP_VALUE, 2));
  // A place past the end of the bag shows what a try would cost, under the disabled button.
  offer(KYOUKABTN_TR, KYOUKANOBTN_TR, has_material && has_gems && !OOR_FLG);
}

// Also after every refresh, so that the chosen slot's line follows the piece's new effects.
void mark_effect_slot() {
  for (int slot = 0; slot < EQUIP_INV_C::kEffectSlots; ++slot) {
    RENSEI_SELECT_BTMIMG_ARRAY[slot]->show(slot == RENSEI_SELECT_OPNO);
  }
  OPTION_NAME_BUFF = RENSEI_SELECT_OPNO >= 0 ? refining_lines().at(RENSEI_SELECT_OPNO + 1)->text() : "";
}

void show_effect_slots(const EQUIP_INV_C& piece) {
  RENSEI_OP0_TEXT->set_text(fixed_effect_line(piece));
  for (int slot = 0; slot < EQUIP_INV_C::kEffectSlots; ++slot) {
    show_effect(refining_lines().at(slot + 1), effect_line(piece, slot), piece.effect(slot).option);
  }
}

// Both button pairs are set each time, and the groups decide which pair is visible: rank-up has
// its own and also hides the effect slots. The chance is the tab's fixed rate, 30 for rank-up; the
// scroll bonus is written separately by RANKUP_SET.
void show_refining(bool has_piece) {
  const RefiningTab& tab = open_tab();
  const bool ranks_up = RENSEI_FLG_GL == refining::kRankUp;
  const bool has_gem = ITEM_BOOL_CHECK(inv_kind::kOther, tab.gem, 1);
  K_END_PERCENT = tab.rate;

  part("renseimozi")->set_text(tab.hint);
  part("renseimozi")->show(!has_piece);
  part("RENSEIOP")->show(!ranks_up);
  part("RANKUPGROUP")->show(has_piece && ranks_up);
  mark_effect_slot();

  RENSEI_M_IMG->set_sprite(item_icon(tab.gem));
  show_cost(part("GemCost"), 1, has_gem);
  part("RSUC_P_VALUE")->set_text(percent_text(K_END_PERCENT));
  part("RENSEIBTNGROUP")->show(!ranks_up);
  part("RankUpButtons")->show(ranks_up);
  offer(RENSEIBTN_TR, RENSEINOBTN_TR, has_piece && has_gem);
  offer("RU_RENSEIBTN", "RU_RENSEINOBTN", has_piece && has_gem);
}

struct RENSEI_IMG_BTNSCRIPT : Component {
  int btnno = -1;  // the button's effect slot

  // Costs and buttons do not depend on the chosen slot, so marking it is enough and SetFunc need
  // not run.
  void SELECT() const {
    RENSEI_SELECT_OPNO = btnno;
    play_sound(kirikaeAudio);
    mark_effect_slot();
  }
};

const auto kSlotButton = component<RENSEI_IMG_BTNSCRIPT>("RENSEI_IMG_BTNSCRIPT")
                             .field("btnno", &RENSEI_IMG_BTNSCRIPT::btnno)
                             .handler("SELECT", &RENSEI_IMG_BTNSCRIPT::SELECT);
const bool kHelp =
    handler("RenseiDetailBTNScript::DetailShow", [] { show_big_text(fmt::format("RenseiText_{}", RENSEI_FLG_GL)); });

}  // namespace

// The sale line stands under the description, or in the room that the open forge panel keeps for it.
void place_sale_line(bool forging) {
  const NodeRef line = ITEMWND->child("PANELGROUP/INVGROUPS/SaleLine");
  // Captured once, on the first call and before the line is moved here, so that leaving the forge
  // can put it back. A later reading could return a forge position.
  static const Vec2 home = line->position();
  if (!forging) return line->set_position(home);
  line->set_world_position(part(is_enhancing() ? "KyoukaSaleRoom" : "RenseiSaleRoom")->world_position());
}

void bind_forge_panel() {
  const std::pair<NodeRef*, const char*> nodes[] = {
      {&KYOUKABTN_TR, "KYOUKABTN"},           {&KYOUKANOBTN_TR, "KYOUKANOBTN"},  {&RENSEIBTN_TR, "RENSEIBTN"},
      {&RENSEINOBTN_TR, "RENSEINOBTN"},       {&K_MAT_IMG, "KYOUKAMAT_IMG"},     {&K_MAT_NEED_V1, "KYOUKA_NEED_VALUE"},
      {&K_MAT_NEED_V2, "KYOUKA_NEED_VALUE2"}, {&RENSEI_M_IMG, "RENSEIMAT_IMG2"}, {&RENSEI_OP0_TEXT, "RENSEI_OP0"},
      {&RENSEI_OP1_TEXT, "RENSEI_OP1"},       {&RENSEI_OP2_TEXT, "RENSEI_OP2"},  {&RENSEI_OP3_TEXT, "RENSEI_OP3"}};
  for (const auto& [field, name] : nodes) *field = part(name);
  RENSEISPACEOBJ = part("RENSEISPACE");
  RDetailOpenBTNTransform = header()->child("RDetailOpenBTN");
  for (size_t slot = 0; slot < RENSEI_SELECT_BTMIMG_ARRAY.size(); ++slot) {
    RENSEI_SELECT_BTMIMG_ARRAY[slot] = part(fmt::format("RENSEI_SELECT_BTMIMG{}", slot + 1));
  }
}

void open_forge_panel() {
  const bool forging = is_enhancing() || is_refining();
  header()->show(forging);
  panels()->show(forging);
  // The panels take the room of the description.
  ITEMWND->child("PANELGROUP/INVGROUPS/SETSUMEI")->show(!forging);
  part("KYOUKASPACE")->show(is_enhancing());
  RENSEISPACEOBJ->show(is_refining());
  // Comes before the return so that the line also goes home when the window opens as a plain
  // inventory.
  place_sale_line(forging);
  if (!forging) return;

  ITEMWND->child("Title")->set_text(is_enhancing() ? "Enhance" : open_tab().title);
  RDetailOpenBTNTransform->show(is_refining());
  // STONE_SHOW_SCALE only shows, so the count from the last opening is hidden first. Enhancement
  // takes index 0 and the kinds keep their numbers, so recast, 2, shows REBSTO.
  STONE_SHOW_OFF();
  STONE_SHOW_SCALE(is_enhancing() ? 0 : RENSEI_FLG_GL);
  show_forge_stock();
  reset_forge_panel();
}

void GSD::STONE_SHOW_OFF() {
  for (const char* name : kStockPanels) header()->child(name)->hide();
}

void GSD::STONE_SHOW_SCALE(int no) {
  if (no >= 0 && no < std::ssize(kStockPanels)) header()->child(kStockPanels[no])->show();
}

void GSD::RENSEI_SCALE(float scale) {
  for (const char* name : {"RENSEI_OP_LABELOBJ", "RENSEI_OP_BTNOBJ", "RENSEI_K_OBJ"}) part(name)->set_scale(scale);
}

// The slot is forgotten before the redraw, because SetFunc marks the slot that RENSEI_SELECT_OPNO
// names. The scroll counts are only written out, not set back to 0.
void reset_forge_panel() {
  RENSEI_SELECT_OPNO = -1;
  ContinueObject::RANKUP_SET();
  clear_forge_panel();
}

void clear_forge_panel() {
  using namespace SET_KYOUKA_RENSEI_SCRIPT;
  if (is_refining()) {
    for (const NodeRef line : refining_lines()) line->set_text("");
  }
  SetFunc(kNoMaterial, kNoPiece);
}

void hand_to_forge_panel(int row, const EQUIP_INV_C* piece) {
  // The exchange stores the new row and returns the old one for the comparison. Tapping the same
  // row again keeps the chosen effect slot; another row drops it, since the slot belongs to the
  // old piece.
  if (std::exchange(SelectEnd, row) != row) RENSEI_SELECT_OPNO = -1;
  OOR_FLG = false;
  // A row that looks empty may hide a piece that arrived since the last redraw: the panel offers nothing on it.
  if (!piece) return clear_forge_panel();
  K_ITEMCLICKNO = row;
  K_NEED_MAT_ELEM = SLOT_MAT(EQ_ELEM_GL);
  K_NOW_PLUS_VALUE = piece->PLUSVALUE;
  K_UP_VALUE = MAG_RETURN(piece->EQRANK) * ITEMDIC.at(piece->ID).ITEM_STRONG_ADD;
  // Must precede SetFunc, whose mark_effect_slot reads these lines.
  if (is_refining()) show_effect_slots(*piece);
  SET_KYOUKA_RENSEI_SCRIPT::SetFunc(K_NEED_MAT_ELEM, base_main_stat(*piece));
}

void refresh_forged_piece() {
  show_forge_stock();
  SET_INVENTRY_SCRIPT::SETEQUIPINV(EQ_ELEM_GL, 0);
  show_item_detail(inv_kind::kEquipment, K_ITEMCLICKNO);
}

void show_forge_stock() {
  for (const auto& [label, item_id] : kStockLabels) {
    header()->find(label)->set_text(std::to_string(OTHERITEM_COUNT_CHECK(item_id)));
  }
}

// A base stat of 0 is not kNoPiece, so in enhancement SetFunc still shows the least cost, 1
// material and 1 Growth Gem. OOR_FLG must be set before that call, as it keeps the buttons
// disabled.
void hand_place_past_bag_to_forge_panel(int row) {
  if (std::exchange(SelectEnd, row) != row) RENSEI_SELECT_OPNO = -1;
  OOR_FLG = true;
  K_NEED_MAT_ELEM = 0;
  K_UP_VALUE = 0;
  SET_KYOUKA_RENSEI_SCRIPT::SetFunc(0, 0);
}

// The enhancement leaves OOR_FLG as the detail panel or the opening set it; the refining clears it once it has
// disabled its buttons.
void SET_KYOUKA_RENSEI_SCRIPT::SetFunc(int elem, int kisovalue) {
  if (is_refining()) {
    show_refining(!OOR_FLG && kisovalue != kNoPiece);
    OOR_FLG = false;
  }
  if (!is_enhancing()) return;
  show_slot_material(elem);
  // Only the exact value kNoPiece means no piece; a base stat of 0 or another negative one is
  // still priced.
  kisovalue == kNoPiece ? blank_enhancement() : show_enhancement(elem, kisovalue);
}

// Works from the scroll counts alone, so it can run without a piece. Four Bless Scrolls show a
// bonus of 20, and a Protection Scroll adds the note about breaking.
void ContinueObject::RANKUP_SET() {
  part("MakiCount")->set_text(std::to_string(UpScroll));
  part("GuardCount")->set_text(std::to_string(GuardScroll));
  // The blank before "broke" is a full-width one.
  const int bonus = rank_up_bonus(UpScroll);
  part("rankuplabel_text")
      ->set_text(GuardScroll > 0 ? fmt::format("+ {} ％　broke protection", bonus) : fmt::format("+ {} ％", bonus));
}
