// How an artifact is named, described and pictured.
#pragma once

#include <string>

#include "character/artifact_table.h"

// "Artifact of Determination Lv.7" and "Critical Damage +14％". Both are empty until the artifact has been found.
std::string artifact_title(const ART_C& artifact);
std::string artifact_effect_text(const ART_C& artifact);

// Its entry in the art catalogue.
std::string artifact_art_id(const ART_C& artifact);

// Its icon in the artifact window, which has ten rows of three.
std::string artifact_icon_path(const ART_C& artifact);
