// The window of the thirty artifacts, and the button of the window that presents a found one.
#include <fmt/format.h>

#include "character/artifact_labels.h"
#include "character/bonus_rules.h"
#include "character/character_scene.h"
#include "engine/base/initial_values.h"
#include "engine/scene.h"
#include "ui/screen.h"
#include "ui/window_manager.h"

namespace {

using GSD::ARTWND;
// Survives closing, so the window reopens on the same artifact; it also tells choose which icon to
// clear.
int chosen = 0;  // id of the artifact that the detail lines describe

NodeRef icon_of(const ART_C& artifact) { return ARTWND->find(artifact_icon_path(artifact)); }

void choose(const ART_C& artifact) {
  // The old icon is cleared before the new one is marked, so choosing the same artifact again
  // leaves it selected.
  icon_of(GSD::ARTIFACT_C_LIST[chosen])->set_selected(false);
  icon_of(artifact)->set_selected(true);
  chosen = artifact.ART_ID;
  ARTWND->child("ArtItemName")->set_text(artifact_title(artifact));
  ARTWND->child("ArtItemDetail")->set_text(artifact_effect_text(artifact));
  // chosen already holds the new id here. Ids count from 0 and stages from 1, so artifact 0 points
  // to stage 1.
  ARTWND->child("ArtItemSource")
      ->set_text(artifact.level() > 0 ? ""
                                      : fmt::format("Not found yet.\nMonsters of stage {} may drop it.", chosen + 1));
}

void ARTWND_SET() {
  for (const ART_C& artifact : GSD::ARTIFACT_C_LIST) {
    const NodeRef icon = icon_of(artifact);
    icon->child("Icon")->set_sprite(Sprite::named(artifact_art_id(artifact)));
    icon->child("Icon")->set_color(GSD::ColorGet(artifact.level() != 0 ? "#FFFFFFFF" : "#000000FF"));
    icon->child("Count")->set_text(std::to_string(artifact.level()));
  }
  // Chooses the same artifact again at each opening, so that the detail lines follow a level
  // gained since.
  choose(GSD::ARTIFACT_C_LIST[chosen]);
}

struct ArtItemClickScript : Component {
  int ARTITEM_NO = 0;

  // at throws std::out_of_range for a number outside 0 to 29.
  void artclick() { choose(GSD::ARTIFACT_C_LIST.at(ARTITEM_NO)); }
};

struct ArtOKBtn : Component {
  void ART_WINDOWCLOSE() {
    // The sums are rebuilt here so that the artifact's present level counts. PLFLG stays 0, so the
    // hero's figure is not made again.
    GSD::GET_EQOP_STATUS();
    node().parent()->destroy();
  }
};

const bool kWindow = scene_window({.name = "ARTWND", .node = &ARTWND, .fill = ARTWND_SET});
const auto kIcon = component<ArtItemClickScript>("ArtItemClickScript")
                       .field("ARTITEM_NO", &ArtItemClickScript::ARTITEM_NO)
                       .handler("artclick", &ArtItemClickScript::artclick);
const auto kOk = component<ArtOKBtn>("ArtOKBtn").handler("ART_WINDOWCLOSE", &ArtOKBtn::ART_WINDOWCLOSE);

const bool kArtifactWindowKept = keep_initial_values(chosen);

}  // namespace
