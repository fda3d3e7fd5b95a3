/*
 * Binds the shared node references that other windows work through, and keeps the bonus icon
 * hidden until an offer stores its experience.
 */
#include "character/character_scene.h"

#include "character/ability_window.h"
#include "engine/scene.h"

void bind_character_scene() {
  SET_PARAMETER_SCRIPT::STSET();
  GSD::CONGICON = find_node("CONGICON");
  GSD::CONGICON->set_active(false);
  GSD::GEN_GET_ORVANE_TEXT = find_node("GetOrvaneStoneC");
  GSD::HaneEffectAnim = Template::named("HaneEffect");
}

void offer_return_bonus(Decimal experience) {
  GSD::CONG_EXP_ADD = experience;
  GSD::CONGICON->set_active(true);
}
