#include <fmt/format.h>

#include "character/ability_labels.h"
#include "core/player_hero.h"
#include "core/player_records.h"
#include "core/rounding.h"

using namespace PLAYER_C;
using std::to_string;

PanelLabels record_labels() {
  return {
      {"l01_V", fmt::format("{:02} h {:02} m {:02} s", PL_TIME / 3600, PL_TIME / 60 % 60, PL_TIME % 60)},
      {"l02_V", to_string(PL_MOB_COUNTER)},
      {"l03_V", to_string(PL_SCLEAR)},
      {"l04_V", GSD::DConv(PL_EXP_ALL).text()},
      {"l05_V", GSD::DConv(PL_GOLD_ALL).text()},
      {"l06_V", to_string(PL_MATERIAL)},
      {"l07_V", to_string(PL_RC)},
      {"l08_V", to_string(PL_STRONG_COUNTER)},
      {"l09_V", to_string(PL_DR_COUNTER)},
      {"l10_V", to_string(PL_EQGET_COUNTER)},
      {"l11_V", to_string(PL_ART_COUNTER)},
      {"l12_V", to_string(PL_GAMES_COUNTER)},
      {"l13_V", to_string(PL_MONSTER_Z)},
      {"l15_V", to_string(PL_ORVANE_ALL)},
  };
}
