/*
 * Empties ADD_EQ_C and fills it again from worn gear, carried pets, artifacts and owned items.
 * Numbered effects pass through EQ_ADD_FUNC, where kBonusTable picks the sum by option number;
 * main stats and owned items go straight to their sums with add_to. RET_OPSTR reads the same table
 * to turn an effect into text, so the unit of a row bears on both how it adds up and how it reads.
 */
#include "character/bonus_rules.h"

#include <algorithm>

#include "battle/hero_avatar.h"
#include "character/artifact_table.h"
#include "character/bonus_table.h"
#include "core/player_hero.h"
#include "engine/base/number_format.h"
#include "engine/base/saturate.h"
#include "engine/base/text.h"
#include "equipment/equipment_rules.h"
#include "items/inventory.h"
#include "items/item_table.h"
#include "pets/owned_pets.h"
#include "pets/pet_table.h"
#include "world/stage_state.h"

using EQ_OP_CALC_C::EQ_ADD_FUNC;

namespace {

constexpr float kUnarmedInterval = 1.2f;

constexpr int64_t kDamagePerRetirementBadge = 2;
// Reached with 200 badges, at 2 a badge; further ones add nothing.
constexpr int64_t kRetirementBadgeDamageLimit = 400;
constexpr int64_t kDamagePerDestructionSword = 200;
constexpr int64_t kTenthsPerOathSword = 2;

// The sum that a piece's main stat goes into, by slot.
constexpr std::array<int BonusSums::*, eq_slot::kCount> kMainStatSums = {
    &BonusSums::ADD_EQBASE_ATK, &BonusSums::ADD_EQBASE_DEF,   &BonusSums::ADD_EQBASE_DEF,
    &BonusSums::ADD_EQBASE_HIT, &BonusSums::ADD_EQBASE_AVOID, &BonusSums::ADD_EQBASE_DMG};

void add_effect(RolledEffect effect) { EQ_ADD_FUNC(effect.option, effect.value); }

void add_piece(const EQUIP_INV_C& piece, int slot) {
  add_effect(fixed_effect(piece));
  for (int index = 0; index < EQUIP_INV_C::kEffectSlots; ++index) add_effect(piece.effect(index));
  add_to(ADD_EQ_C.*kMainStatSums[slot], main_stat(piece));
  if (slot == eq_slot::kWeapon) {
    // Takes the place of the unarmed interval that GET_EQOP_STATUS has set beforehand.
    ADD_EQ_C.BASE_ASPD = GSD::ITEMDIC.at(piece.ID).ITEM_SPD;
    PLAYER_C::SWORDNO = piece.ID;
  }
}

void add_equipment() {
  for (int slot = 0; slot < eq_slot::kCount; ++slot) {
    const auto& bag = GSD::E_INV_LIST_LIST_GL[slot];
    // The first piece marked as worn is the one that counts; a slot with none adds nothing.
    const auto worn = std::ranges::find(bag, true, &EQUIP_INV_C::EQFLG);
    if (worn != bag.end()) add_piece(*worn, slot);
  }
}

void add_pets() {
  for (const PET_INV_C& pet : carried_pets(GSD::PET_INV_GL)) {
    const PET_C& species = GSD::PETDIC.at(pet.PETID);
    // The level scales the base effect: base 10 with 2 a level makes 30 at level 10. The product
    // is taken in 64 bits so that it cannot overflow before the sum is limited.
    EQ_ADD_FUNC(species.PET_BASEOP_NO,
                saturating_add(species.PET_BASEOP_VALUE, int64_t{species.PET_BASEOP_ADD_VALUE} * pet.PETLV));
    EQ_ADD_FUNC(pet.PET_OP_1, pet.PET_OP_1_V);
    EQ_ADD_FUNC(pet.PET_OP_2, pet.PET_OP_2_V);
  }
}

void add_artifacts() {
  for (const ART_C& artifact : GSD::ARTIFACT_C_LIST) EQ_ADD_FUNC(artifact.ART_OPNO, artifact.value());
}

void add_owned_items() {
  const auto owned = GSD::OTHERITEM_COUNT_CHECK;
  add_to(ADD_EQ_C.ADD_DAMAGE,
         std::min(kDamagePerRetirementBadge * owned(item::kRetirementBadge), kRetirementBadgeDamageLimit));
  add_to(ADD_EQ_C.ADD_DAMAGE, kDamagePerDestructionSword * owned(item::kDestructionSword));
  add_to(ADD_EQ_C.ADD_ATKCOUNT, owned(item::kDemonSword));
  add_to(ADD_EQ_C.ADD_ASPD, kTenthsPerOathSword * owned(item::kOathSword));
}

// A value of 15 reads "1.5" in tenths and "2.5" as a factor, which counts up from 1.
std::string shown_value(BonusUnit unit, int value) {
  const float tenths = static_cast<float>(value) / 10;
  if (unit == BonusUnit::kTenths) return fixed(tenths, 1);
  if (unit == BonusUnit::kFactorTenths) return fixed(tenths + 1, 1);
  return std::to_string(value);
}

}  // namespace

void EQ_OP_CALC_C::EQ_ADD_FUNC(int OPNUM, int VAL) {
  if (OPNUM <= effect::kNone || OPNUM >= effect::kCount) return;
  const BonusRow& row = kBonusTable[OPNUM];
  // A source counts as 1 whatever its value, so the sum tells how many there are.
  add_to(ADD_EQ_C.*row.sum, row.unit == BonusUnit::kSource ? 1 : VAL);
}

void GSD::GET_EQOP_STATUS(int PLFLG) {
  // Without this reset a second call would count the same bonuses twice.
  ADD_EQ_C = {};
  ADD_EQ_C.BASE_ASPD = kUnarmedInterval;
  add_equipment();
  add_pets();
  add_artifacts();
  add_owned_items();
  // Comes last, because add_piece has to store the worn weapon in SWORDNO before the figure is
  // made.
  if (PLFLG == 1 && MAPFLG == 0) ContinueObject::PLAYER_INSTANTIATE();
}

std::string GSD::RET_OPSTR(int OPNO, int OPVALUE, int KOYU) {
  std::string text = fill_in(OP_LIST_GL.at(OPNO), shown_value(kBonusTable.at(OPNO).unit, OPVALUE));
  // The minus sign is enough: a text with "+-5" becomes "-5".
  if (KOYU == 1 && OPVALUE < 0) std::erase(text, '+');
  return text;
}
