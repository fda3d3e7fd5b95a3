// An attack is not worked out where it is launched. It travels as a small trigger, put where its target stands, whose
// name says what it is; the target takes it at the next fixed step, or it vanishes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "character/skill_levels.h"

// The names of what the hero launches.
namespace ATKCOL_TAG {

// By skill::AttackRow.
inline constexpr std::array<std::string_view, skill::kAttackCount> kStrikes = {"A_ATKCOL", "S_ATK2", "S_ATK3",
                                                                               "S_ATK4"};
inline constexpr std::string_view kCounter = "A_ATKCOLXX";  // a normal attack that cannot be countered in turn
// By skill::HealRow.
inline constexpr std::array<std::string_view, skill::kHealCount> kSupports = {"HEAL1", "HEAL2", "HEAL3"};

std::optional<skill::AttackRow> strike_named(std::string_view name);
std::optional<skill::HealRow> support_named(std::string_view name);

}  // namespace ATKCOL_TAG

// What a monster launches. Its name holds all of it, as in "EATK-120-45-3-0-1-0".
struct EATK_TAG {
  int eatk = 0;       // damage of one hit
  int ehit = 0;       // accuracy
  int ecrit = 0;      // critical chance, in percent
  int eatkelem = 0;   // a mob::Special
  int eatkc = 1;      // hits
  int eatkkotei = 0;  // fixed damage added to each

  std::string name() const;
  static std::optional<EATK_TAG> parse(std::string_view name);

  bool operator==(const EATK_TAG&) const = default;
};

void launch_at_monster(std::string_view name);
void launch_at_hero(std::string_view name);

inline constexpr float kCounterDelay = 0.25f;  // seconds until either side strikes back
