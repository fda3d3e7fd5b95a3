// Where the feedback of a touch and of a blow stands, measured in the running game, and the scene objects that the
// start-up binds hidden.
#include <gtest/gtest.h>

#include <optional>

#include "battle/field_effects.h"
#include "battle/field_scene.h"
#include "driver/driver.h"
#include "engine/scene.h"
#include "engine/scene/camera.h"
#include "sdk/offers_state.h"
#include "support/prepared_save.h"
#include "support/temp_dir.h"
#include "ui/screen.h"

namespace {

class Placement : public testing::Test {
 protected:
  explicit Placement(const PreparedSave& save = PreparedSave()) {
    save.write(folder_.path());
    game.emplace(DriverOptions{.data_dir = folder_.path()});
    game->wait_for_title();
  }
  ~Placement() override { game->quit(); }

 private:
  TempDir folder_;

 protected:
  std::optional<Driver> game;
};

class TouchWords : public Placement {
 protected:
  TouchWords() : Placement(PreparedSave().points(50, 0)) {}
};

// The word stands over the very point touched, near the screen's edge too: 60 higher for a point spent.
TEST_F(TouchWords, StandOverTheFingerAlsoNearTheEdge) {
  game->tap("AbilityBTN");
  game->tap("PointsBTN");
  game->wait(0.5);  // the window's bounce is over
  const NodeRef button = Screen().find("LUKLabel/StatusPlusBTN2");
  ASSERT_TRUE(button);
  const Vec2 near_right_edge = button->world_position() + Vec2{0.45f * button->size().x, 0};
  ASSERT_GT(near_right_edge.x, 560) << "the button is meant to reach near the screen's right edge";
  game->touch(near_right_edge);
  const NodeRef word = GSD::CANVAS_GL->try_child("PUpTextAnimOBJ");
  ASSERT_TRUE(word);
  EXPECT_NEAR(word->world_position().x, near_right_edge.x, 0.01f);
  EXPECT_NEAR(word->world_position().y, near_right_edge.y + 60, 3) << "it has risen for a frame";
}

// A damage number starts at the monster group's screen point, moved by one random offset of at most 5 on both axes.
TEST_F(Placement, DamageNumbersStartAtTheMonsterGroup) {
  game->tap("STAGEBTN");
  game->tap("STAGE_1");
  game->tap("StageGoBTN");
  game->wait(0.5);
  const Vec2 group = world_to_screen(GSD::MOB_GROUP->world_position());
  bool scattered = false;
  for (int number = 0; number < 12; ++number) {
    ContinueObject::POP_DAMAGE("123", false);
    const NodeRef made = GSD::DGroupGL->children().back();
    const Vec2 offset = made->world_position() - group;
    EXPECT_NEAR(offset.x, offset.y, 0.001f);
    EXPECT_LE(std::abs(offset.x), 5);
    scattered |= std::abs(offset.x) > 0.01f;
  }
  EXPECT_TRUE(scattered);
}

// The empty object "RWN2" exists, is bound, and is hidden like the windows beside it, so no look-up finds it.
TEST_F(Placement, TheStartUpBindsRwn2Hidden) {
  ASSERT_TRUE(GSD::RWN2);
  EXPECT_EQ(GSD::RWN2->name(), "RWN2");
  EXPECT_FALSE(GSD::RWN2->active_self());
  EXPECT_FALSE(try_find_node("RWN2"));
  EXPECT_FALSE(GSD::DEADWND->active_self());
}

// The Ability window switches the orb offer's button on and off by whether an offer waits; the offer takes it away.
TEST_F(Placement, TheAbilityWindowSwitchesTheOrbOfferOnAndOff) {
  EXPECT_FALSE(GSD::MOVIEICONS2->active_self()) << "bound hidden";
  game->tap("AbilityBTN");
  EXPECT_FALSE(GSD::MOVIEICONS2->active_self());
  game->tap("MENUWND/CloseBTN");
  GSD::ORBFLG = true;
  game->tap("AbilityBTN");
  EXPECT_TRUE(GSD::MOVIEICONS2->active_self());
  EXPECT_TRUE(GSD::MOVIEICONS2->shown());
  game->tap("MOVIEICONS2");
  EXPECT_FALSE(GSD::MOVIEICONS2->active_self());
  EXPECT_FALSE(GSD::ORBFLG);
}

}  // namespace
