// Stand-ins that let the fight link and run. Each gives way to the real definition as soon as that exists.
#include "battle/field_scene.h"
#include "battle/monster.h"
#include "items/shortcut_bar.h"
#include "world/stage_mode.h"
#include "world/stage_table.h"

[[gnu::weak]] void MobMainScript::Dead() {
  GSD::M_POPFLG = false;
  GSD::GAGE_SHOW(0);
  node().destroy();
}

[[gnu::weak]] void ContinueObject::STAGE_GET() {
  build_stage_tables();
  GSD::FIELD_GUI->set_active(false);
  GSD::STAGE_OBJECTS->set_active(false);
}

[[gnu::weak]] void return_to_town(int) {}
[[gnu::weak]] void refresh_item_shortcuts() {}
