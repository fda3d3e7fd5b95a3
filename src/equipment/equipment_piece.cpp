/*
 * Reaches the separate effect fields of a piece by slot index, through two tables of member
 * pointers.
 */
#include "equipment/equipment_piece.h"

namespace {

// Entry i here and entry i of kValues must belong to the same effect.
constexpr std::array kOptions = {&EQUIP_INV_C::OP1, &EQUIP_INV_C::OP2, &EQUIP_INV_C::OP3};
constexpr std::array kValues = {&EQUIP_INV_C::OP1VALUE, &EQUIP_INV_C::OP2VALUE, &EQUIP_INV_C::OP3VALUE};

}  // namespace

RolledEffect EQUIP_INV_C::effect(int index) const { return {this->*kOptions.at(index), this->*kValues.at(index)}; }

void EQUIP_INV_C::set_effect(int index, RolledEffect effect) {
  this->*kOptions.at(index) = effect.option;
  this->*kValues.at(index) = effect.value;
}
