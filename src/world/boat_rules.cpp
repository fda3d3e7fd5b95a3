/*
 * Decides whether the boat may sail and, separately, charges for the trip; pay_for_voyage checks
 * nothing itself, so voyage_refusal must have returned nothing first.
 */
#include "world/boat_rules.h"

#include "core/player_progress.h"
#include "core/player_wallet.h"
#include "core/save_families.h"
#include "world/stage_rules.h"

std::optional<std::string> voyage_refusal(const Voyage& voyage, int today) {
  if (voyage.area == area::kMaterialIsland) {
    if (today != PLAYER_C::PL_S_I) return std::nullopt;
    return "There is no available flight to Material Island today. Come back later.";
  }
  // The shrine's own condition comes before the fare, so its message wins when both fail. Gold
  // equal to the fare is enough.
  if (voyage.area == area::kShrine && !ContinueObject::GODSTAGE_OK()) return ContinueObject::GODSTAGE_STR();
  if (PLAYER_C::PL_GOLD < voyage.fare) return "Ah, you don't have enough money.";
  return std::nullopt;
}

void pay_for_voyage(const Voyage& voyage, int today) {
  if (voyage.area == area::kMaterialIsland) {
    PLAYER_C::PL_S_I = today;
    PLAYER_C::PL_SML_SAVE();
  } else {
    PLAYER_C::PL_GOLD -= voyage.fare;
    PLAYER_C::PL_SAVE();
  }
}
