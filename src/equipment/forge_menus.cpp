// The two menus of the smithy on the ground floor: enhancement, and the forge, whose entries open with its level.
#include <fmt/format.h>

#include "core/player_upgrades.h"
#include "economy/shop_levels.h"
#include "engine/scene.h"
#include "equipment/forge_effects.h"
#include "equipment/forge_panel.h"
#include "equipment/forge_state.h"
#include "equipment/forge_windows.h"
#include "ui/window_manager.h"

namespace {

struct Cover {
  int button;
  int slot;   // in GSD::REN_TR
  int level;  // that lifts it
};

// Keeps its cover down while the forge's level is below 99.
constexpr int kNever = 99;
// Button and slot numbers differ in two rows: the cover of button 5 sits in slot 4, that of button
// 4 in slot 5.
constexpr Cover kCovers[] = {{2, 2, 2}, {3, 3, 3}, {5, 4, 4}, {4, 5, kNever}, {6, 6, 5}};

// The kind becomes -1, which matches no refining kind, so the panel falls back to kNoTab.
void leave_forge() {
  if (GSD::WINDOW_FLG_GL == forge_mode::kInventory) return;
  GSD::WINDOW_FLG_GL = forge_mode::kInventory;
  GSD::RENSEI_FLG_GL = -1;
}

const bool kEnhancement = scene_window(
    {.name = "STRONGWND1", .fill = [] { show_shop_level(shop::kEnhancement); }, .help = help::kEnhancement});
const bool kForge = scene_window({.name = "RENSEIWND1",
                                  .fill = [] { show_shop_level(shop::kForge); },
                                  .closing = leave_forge,
                                  .help = help::kForge});

}  // namespace

void bind_equipment_scene() {
  bind_forge_panel();
  load_forge_effects();
  for (const Cover& cover : kCovers)
    GSD::REN_TR[cover.slot] = find_node(fmt::format("RENSEIOPENBTN{}huta", cover.button));
}

// Needs bind_equipment_scene first, which fills these slots. At level 3 the covers for levels 2
// and 3 are hidden and the other three stay.
void lift_forge_covers() {
  for (const Cover& cover : kCovers) GSD::REN_TR[cover.slot]->show(PLAYER_C::SHOP_RENSEILV < cover.level);
}
