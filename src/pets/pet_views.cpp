/*
 * Turns pets, effects and feed currencies into labels and pictures, and gives the windows shared
 * ways to fill a list, mark a row and close. The row helpers expect the list node itself and find
 * its content by a fixed path below it.
 */
#include "pets/pet_views.h"

#include <fmt/format.h>

#include "character/bonus_rules.h"
#include "core/currency.h"
#include "economy/payment.h"
#include "engine/scene.h"
#include "engine/ui/scroll_view.h"
#include "items/item_icons.h"
#include "items/item_view.h"
#include "pets/pet_rules.h"
#include "ui/sounds.h"

std::string pet_title(const PET_INV_C& pet, std::string_view gap) {
  return fmt::format("{}{}Lv.{}", species_of(pet).PETNAME, gap, pet.PETLV);
}

std::string effect_text(RolledEffect effect) { return GSD::RET_OPSTR(effect.option, effect.value); }

void show_pet_effects(const PET_INV_C& pet, NodeRef first, NodeRef second, bool numbered) {
  // The number picks both the pet's effect and the label, so the two stay paired. The option goes
  // along with the text because show_effect styles the label by it.
  for (const auto& [number, label] : {std::pair{1, first}, std::pair{2, second}}) {
    const RolledEffect effect = pet_effect(pet, number);
    const std::string prefix = numbered ? fmt::format("Effect {}: ", number) : "";
    show_effect(label, prefix + effect_text(effect), effect.option);
  }
}

Sprite feed_icon(int code) { return COST_CODE::is_item(code) ? item_icon(cost_item(code)) : currency_icon(code); }

NodeRef rows_of(NodeRef list) { return list->child("ScrollView/Viewport/Content"); }

NodeRef add_row(NodeRef list, std::string_view kind, int number) {
  const NodeRef row = instantiate(kind, rows_of(list));
  // The number makes the name unique in the list, as in PETITEM7, so that a single row can be
  // found again and redrawn.
  row->set_name(fmt::format("{}{}", kind, number));
  return row;
}

void scroll_to_top(NodeRef list) { list->child("ScrollView")->get<ScrollView>().scroll_to_top(); }

void mark_row(Node& row) {
  // Goes through all the siblings, which clears the mark of the row chosen before.
  for (const NodeRef other : row.parent()->children()) other->set_selected(other == NodeRef(row));
}

void close_own_window(Component& button) {
  play_sound(GSD::CanselAudio);
  // The button lies inside the window that is destroyed, so this has to come last.
  button.node().parent()->destroy();
}

void close_named_window(std::string_view name) {
  if (const NodeRef window = try_find_node(name)) window->destroy();
}
