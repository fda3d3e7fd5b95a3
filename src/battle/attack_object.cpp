/*
 * Turns attacks into named nodes in the scene and turns such names back into data. The launch
 * functions instantiate the shared template and place it on the target; strike_named,
 * support_named and EATK_TAG::parse read the name on arrival. The name is the one carrier of the
 * attack's data, so writer and reader have to agree on its layout.
 */
#include "battle/attack_object.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <span>

#include "battle/field_scene.h"
#include "engine/base/number_format.h"
#include "engine/base/text.h"
#include "engine/scene.h"

namespace {

constexpr std::string_view kMonsterPrefix = "EATK";
// The field order within the name. Both name() and parse() walk this list, so a change here keeps
// them in step.
constexpr std::array kFieldsInName = {&EATK_TAG::eatk,     &EATK_TAG::ehit,  &EATK_TAG::ecrit,
                                      &EATK_TAG::eatkelem, &EATK_TAG::eatkc, &EATK_TAG::eatkkotei};

// Removes an attack that nobody has taken.
class ColliderDel final : public Component {
  float times = 0.15f;

  void on_update(float seconds) override {
    if ((times -= seconds) < 0) node().destroy();
  }
};

const auto kRegistered = component<ColliderDel>("ColliderDel");

void launch(std::string_view name, NodeRef parent, NodeRef target) {
  const NodeRef attack = GSD::A_ATKCOL.instantiate(parent);
  attack->set_name(std::string(name));
  // Set in world space because the parent need not be the target: attacks on the hero hang under
  // STAGE_OBJECTS.
  attack->set_world_position(target->world_position());
}

template <class Row>
std::optional<Row> row_named(std::span<const std::string_view> tags, std::string_view name) {
  // Matches by prefix, so "A_ATKCOLXX", the counter, also reads as row 0, the normal attack.
  const auto tag = std::ranges::find_if(tags, [name](std::string_view each) { return name.starts_with(each); });
  if (tag == tags.end()) return std::nullopt;
  return static_cast<Row>(tag - tags.begin());
}

}  // namespace

std::optional<skill::AttackRow> ATKCOL_TAG::strike_named(std::string_view name) {
  return row_named<skill::AttackRow>(kStrikes, name);
}

std::optional<skill::HealRow> ATKCOL_TAG::support_named(std::string_view name) {
  return row_named<skill::HealRow>(kSupports, name);
}

// parse() gives back an equal struct, except that a negative field returns as 0.
std::string EATK_TAG::name() const {
  std::vector<int> fields;
  // A minus sign would split its field in two.
  for (const auto field : kFieldsInName) fields.push_back(std::max(this->*field, 0));
  return fmt::format("EATK-{}", fmt::join(fields, "-"));
}

std::optional<EATK_TAG> EATK_TAG::parse(std::string_view name) {
  if (!name.starts_with(kMonsterPrefix)) return std::nullopt;
  const std::vector<std::string> sarray = split(name, '-');
  if (sarray.size() != kFieldsInName.size() + 1) return std::nullopt;
  EATK_TAG attack;
  for (size_t i = 0; i < kFieldsInName.size(); ++i) {
    const std::optional<int> value = parse_int(sarray[i + 1]);
    // One unreadable field voids the whole name, so no half-filled attack gets out.
    if (!value) return std::nullopt;
    attack.*kFieldsInName[i] = *value;
  }
  return attack;
}

void launch_at_monster(std::string_view name) { launch(name, GSD::MOB_GROUP, GSD::MOB_GROUP); }
void launch_at_hero(std::string_view name) { launch(name, GSD::STAGE_OBJECTS, GSD::PLAYERGROUP); }
