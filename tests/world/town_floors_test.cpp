// The town's floors in the real scene: the floor that no button of the town leads to, the empty town, and the
// cellar's catch-up of tree energy.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/player_progress.h"
#include "core/time_keeping.h"
#include "driver/driver.h"
#include "engine/scene.h"
#include "support/prepared_save.h"
#include "support/temp_dir.h"
#include "world/town.h"

namespace {

using namespace GSD;
// Pointers to the globals, not copies, so that each look reads the node the scene has put there
// since. groups_shown reports names in this order.
NodeRef* const kGroups[] = {&FIELDBTN_GL,       &FIELDBTN2F_GL,     &FIELDBTNB1F_GL,
                            &FIELDOTHERBTN_GL,  &FIELDOTHERBTN2_GL, &FIELDOTHERBTN3_GL,
                            &FIELDOTHERBTN4_GL, &FIELDOTHERBTN5_GL, &FIELDBTN3F_GL};

class TownFloors : public testing::Test {
 protected:
  TownFloors() {
    // The save has to be on disk before the driver starts the game on that folder.
    PreparedSave().set("PL_MATERIAL_POINT", 10).write(folder_.path());
    game.emplace(DriverOptions{.data_dir = folder_.path()});
    game->wait_for_title();
  }
  ~TownFloors() override { game->quit(); }

  // Taps a floor button of the ground floor as if it led to `floor`.
  void take_way(int floor) {
    // The button's own component gets the new number through its field table, which takes text,
    // and the tap then goes the game's usual way.
    const NodeRef button = find_node("B1FBTN");
    const ComponentType* type = find_component_type("FChangeBtnScript");
    for (const auto& component : button->components()) {
      if (type->matches(*component)) type->fields.at("fNO")(*component, std::to_string(floor));
    }
    game->tap(button);
  }

  static std::vector<std::string> groups_shown() {
    std::vector<std::string> shown;
    for (const NodeRef* group : kGroups) {
      if ((*group)->active_self()) shown.push_back((*group)->name());
    }
    return shown;
  }

  static std::vector<std::string> backdrops() {
    std::vector<std::string> names;
    for (const NodeRef floor : GSD::FIELDBASE_GL->child("BaseOBJSon")->children()) {
      if (!floor->destroyed()) names.push_back(floor->name());
    }
    return names;
  }

  // Opens the file anew on each call, so it tells what was written and not what the game holds in
  // memory.
  int saved_energy() const { return static_cast<int>(SavedFile(folder_.path()).number("PL_MATERIAL_POINT")); }

 private:
  // Declared before game, so it is made first and destroyed last, after the driver that uses it.
  TempDir folder_;

 protected:
  std::optional<Driver> game;
};

TEST_F(TownFloors, FloorZeroIsTheGroundFloorWithoutButtons) {
  take_way(town::kBareGround);
  EXPECT_EQ(backdrops(), std::vector<std::string>{"1F"});
  EXPECT_TRUE(groups_shown().empty());
  if (const char* shots = std::getenv("ORVANE_SHOTS")) game->shot(std::filesystem::path(shots) / "town-floor-0.png");

  ContinueObject::MACHIRE(town::kAtRuins);
  game->frame();
  EXPECT_EQ(backdrops(), std::vector<std::string>{"OTHER4"});
  EXPECT_EQ(groups_shown(), std::vector<std::string>{"OTHERBTN4"});
  // Given 2, MACHIRE yields the empty town: no backdrop and no group of buttons.
  ContinueObject::MACHIRE(2);
  game->frame();
  EXPECT_TRUE(backdrops().empty());
  EXPECT_TRUE(groups_shown().empty());
}

TEST_F(TownFloors, TheCellarSavesItsCatchUpOnlyAtTheLimit) {
  GSD::NOW_TIME = 1000;
  game->tap("B1FBTN");
  // A point costs 400 seconds: 1000 seconds give 2 points, 10 + 2 = 12, and 200 seconds stay over.
  // The file keeps 10 because the limit of 300 is not reached.
  EXPECT_EQ(std::pair(PLAYER_C::PL_MATERIAL_POINT, GSD::NOW_TIME), std::pair(12, 200));
  EXPECT_EQ(saved_energy(), 10);

  // The cellar must be left and entered again, since the catch-up runs on the way in.
  game->tap("1FBTN");
  PLAYER_C::PL_MATERIAL_POINT = 299;
  GSD::NOW_TIME = 400;
  game->tap("B1FBTN");
  EXPECT_EQ(std::pair(PLAYER_C::PL_MATERIAL_POINT, GSD::NOW_TIME), std::pair(300, 0));
  EXPECT_EQ(saved_energy(), 300);
}

// At 400 seconds a point, 100,000 seconds are cut to 60,000 and give 150 points, so 10 becomes 160
// and no time is left over. From 290 the same 150 points stop at 300. The result is true in the
// cases where the energy arrives at 300.
TEST(TreeEnergy, TheCatchUpCountsAtMostSixtyThousandSeconds) {
  const struct {
    int seconds, energy, seconds_after, energy_after;
    bool saved;
  } cases[] = {
      {399, 10, 399, 10, false}, {1000, 10, 200, 12, false},  {100'000, 10, 0, 160, false},
      {400, 299, 0, 300, true},  {60'000, 290, 0, 300, true},
  };
  for (const auto& c : cases) {
    int seconds = c.seconds, energy = c.energy;
    EXPECT_EQ(catch_up_tree_energy(seconds, energy), c.saved) << c.seconds << " " << c.energy;
    EXPECT_EQ(std::pair(seconds, energy), std::pair(c.seconds_after, c.energy_after)) << c.seconds << " " << c.energy;
  }
}

}  // namespace
