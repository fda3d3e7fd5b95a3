/*
 * Builds the texts and paths for one artifact from its table row and its present level.
 */
#include "character/artifact_labels.h"

#include "character/bonus_rules.h"
#include "engine/base/text.h"

namespace {
constexpr int kIconsPerRow = 3;
}

std::string artifact_title(const ART_C& artifact) {
  return artifact.level() > 0 ? fmt::format("{} Lv.{}", artifact.ART_NAME, artifact.level()) : "";
}

std::string artifact_effect_text(const ART_C& artifact) {
  return artifact.level() > 0 ? GSD::RET_OPSTR(artifact.ART_OPNO, artifact.value()) : "";
}

std::string artifact_art_id(const ART_C& artifact) { return fmt::format("artifact/{}", artifact.ART_ID); }

// Ids count from 0, rows and columns from 1: id 7 gives 7 / 3 + 1 = 3 and 7 % 3 + 1 = 2, so
// "ART3/artitem2".
std::string artifact_icon_path(const ART_C& artifact) {
  return fmt::format("ART{}/artitem{}", artifact.ART_ID / kIconsPerRow + 1, artifact.ART_ID % kIconsPerRow + 1);
}
