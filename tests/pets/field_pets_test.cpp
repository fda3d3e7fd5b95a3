// The carried pets' figures on the field, in the real scene.
#include "pets/field_pets.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/field_scene.h"
#include "driver/driver.h"
#include "engine/ui/display_list.h"
#include "support/prepared_save.h"
#include "support/temp_dir.h"

namespace {

class FieldPets : public testing::Test {
 protected:
  FieldPets() {
    PreparedSave save;
    for (int species = 0; species < 6; ++species) save.pet({.PETID = species, .PET_SET_FLG = 1});
    save.write(folder_.path());
    game.emplace(DriverOptions{.data_dir = folder_.path()});
    game->wait_for_title();
  }
  ~FieldPets() override { game->quit(); }

  // The figures from the first drawn to the last, by the anchor that each stands on.
  static std::vector<int> anchors_as_drawn() {
    std::vector<int> anchors;
    for (const DisplayItem& item : build_display_list()) {
      const std::string& name = item.node->name();
      if (name.starts_with("PETOBJECT")) anchors.push_back(std::stoi(name.substr(9)));
    }
    return anchors;
  }

 private:
  TempDir folder_;

 protected:
  std::optional<Driver> game;
};

// Entering a stage and carrying a pet on it draw the same figures in different orders.
TEST_F(FieldPets, EachWayOfPlacingThemDrawsThemInItsOwnOrder) {
  for (const char* button : {"STAGEBTN", "STAGE_1", "StageGoBTN"}) game->tap(button);
  game->wait(0.3);
  for (int anchor = 0; anchor < 6; ++anchor) {
    EXPECT_TRUE(GSD::FIELD_PET_LIST[anchor]->try_child(fmt::format("PETOBJECT{}", anchor))) << anchor;
  }
  EXPECT_THAT(anchors_as_drawn(), testing::ElementsAre(1, 0, 2, 3, 4, 5));

  FIELDSP_CHECK();
  game->frame();
  EXPECT_THAT(anchors_as_drawn(), testing::ElementsAre(0, 2, 1, 3, 4, 5));
}

}  // namespace
