// What each of the thirty artifacts does: one effect, which grows by a fixed step with every level.
#pragma once

#include <array>
#include <string_view>

#include "character/artifact_levels.h"
#include "engine/base/saturate.h"

struct ART_C {
  int ART_ID;                 // its index here and in ARTIFACT_LIST
  std::string_view ART_NAME;  // name as shown
  int ART_OPNO;               // option number of its effect
  int ART_ADD;                // what each level adds to the effect

  int level() const { return GSD::ARTIFACT_LIST[ART_ID]; }
  int value() const { return saturating_mul(level(), ART_ADD); }
};

namespace GSD {

extern const std::array<ART_C, kArtifactCount> ARTIFACT_C_LIST;  // every artifact, by id

}  // namespace GSD
