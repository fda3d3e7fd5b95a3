// What the ranking is told of the player: the registration's form and the text of the six equipped pieces.
#pragma once

#include <string>

#include "engine/platform/http.h"
#include "equipment/equipment_piece.h"

namespace ContinueObject {
// Eleven fields of the first equipped piece of each bag, each slot ended by ";".
std::string EQ_ALLSTRING_GET();
}  // namespace ContinueObject

std::string equipped_set_text(const EquipmentLists& bags);

// The version, the videos watched and the client's list: "1.0.5Z12O0".
std::string rank_version_text();
// The artifact levels and the counters, run together.
std::string rank_artifact_text();

// The 21 fields, in the order in which they are sent.
FormFields rank_registration_form();
