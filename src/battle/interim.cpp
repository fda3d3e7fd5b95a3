// Stand-ins that let the fight link and run. Each gives way to the real definition as soon as that exists.
#include "battle/field_scene.h"
#include "battle/monster.h"

[[gnu::weak]] void MobMainScript::Dead() {
  GSD::M_POPFLG = false;
  GSD::GAGE_SHOW(0);
  node().destroy();
}
