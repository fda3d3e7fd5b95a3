// The actors in the real scene, against monsters made for the purpose.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/attack_object.h"
#include "battle/field_effects.h"
#include "battle/field_scene.h"
#include "battle/hero_avatar.h"
#include "battle/kill_effects.h"
#include "battle/monster.h"
#include "battle/recovery_rules.h"
#include "battle/spawn_rules.h"
#include "character/base_stats.h"
#include "character/bonus_sums.h"
#include "character/stat_rules.h"
#include "core/currency.h"
#include "core/player_hero.h"
#include "driver/driver.h"
#include "engine/scene/animator.h"
#include "engine/scene/camera.h"
#include "engine/scene/frame.h"
#include "engine/scene/tween.h"
#include "items/item_icons.h"
#include "support/prepared_save.h"
#include "support/temp_dir.h"
#include "ui/sounds.h"
#include "world/stage_mode.h"
#include "world/stage_state.h"
#include "world/town.h"

using PLAYER_C::PL_NOW_HP;
using PLAYER_C::PL_NOW_TP;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Serves as an attack interval, far longer than any wait in these tests, so that the attack does
// not come due.
constexpr float kNever = 1e6f;

// It never attacks, and every blow does it exactly 1 damage.
MOB_C dummy(mob::Special special = mob::kNone, mob::Kind kind = mob::kRegular) {
  // The huge defence holds a blow at 1 damage and the huge MOB_CRITICAL_MINUS keeps the hero's
  // blows from being critical, so MAXHP - NHP counts the blows that landed. MOB_CRITICAL of 100
  // makes its own hits critical.
  return {.MOB_ID = "M_1",
          .MOB_NAME = "Dummy",
          .MOB_ELEM = kind,
          .MOB_BASE_HP = 100'000,
          .MOB_DEF = 1'000'000,
          .MOB_HIT = 1000,
          .MOB_CRITICAL = 100,
          .MOB_CRITICAL_MINUS = 1'000'000,
          .MOB_ATK_SPD = kNever,
          .MOB_ATK_ELEM = special,
          .MOB_ATK_PER = 100};
}

// A hero of 10,000 HP and 1,000 TP on stage 1, who neither attacks nor regenerates by himself.
class Fight : public testing::Test {
 protected:
  Fight() {
    // The save has to be in the folder before the driver starts on it.
    PreparedSave().no_equipment().write(folder_.path());
    game.emplace(DriverOptions{.data_dir = folder_.path()});
    game->wait_for_title();
    ADD_EQ_C.BASE_ASPD = kNever;
    // Adding the target less the present total brings the total to exactly the target, whatever
    // the base stats and the save contribute.
    ADD_EQ_C.ADD_HP += 10'000 - GSD::NOW_STATUS_GET(Stat::kHp);
    ADD_EQ_C.ADD_TP += 1000 - GSD::NOW_STATUS_GET(Stat::kTp);
    ADD_EQ_C.ADD_HPAUTO -= GSD::NOW_STATUS_GET(Stat::kHpRegen);
    ADD_EQ_C.ADD_STAN = -1000;
    PL_NOW_HP = 10'000;
    PL_NOW_TP = 1000;
    GSD::STAGE_NO_GL = 1;
    GSD::STAGE_ON();
    GSD::FIELD_GUI->set_active(true);
    game->frame();
  }

  ~Fight() override { game->quit(); }

  // Puts one monster made from the row on the field and returns its script. The list holds this
  // row alone, so nothing else can be picked. The reference is to this monster: take a new one
  // after the next call.
  MobMainScript& meet(const MOB_C& row) {
    clear_field();
    GSD::M_POPFLG = false;
    GSD::MOBC_LIST_GL = {row};
    GSD::STAGE_FLG_GL = 1;
    game->wait(1.2);
    return GSD::MOB_GROUP->child("MOB")->get<MobMainScript>();
  }

  // Always lands, always critical: (1 + fixed) x 2 HP a hit.
  void suffer(int special, int fixed = 0, int hits = 1) {
    // The attack's numbers travel in the name of the launched object. With no attack of its own
    // and fixed = 49, a hit costs (1 + 49) x 2 = 100.
    launch_at_hero(EATK_TAG{0, 1000, 100, special, hits, fixed}.name());
    game->frame();
  }

  // Every number and word that appears in this time.
  std::vector<std::string> numbers_within(double seconds) {
    std::vector<std::string> texts;
    for (double time = 0; time < seconds; time += 1. / 30) {
      for (const NodeRef layer : {GSD::DGroupGL, GSD::EGroupGL}) {
        for (const NodeRef number : layer->children()) {
          // A number stays up for many frames, so its node is remembered and reported once. The
          // memory outlasts the call: a later call does not repeat what an earlier one returned.
          if (!number->try_child("DMText") || std::ranges::count(seen_, number) > 0) continue;
          seen_.push_back(number);
          texts.push_back(number->child("DMText")->text());
        }
      }
      // The layers are read before the frame runs, so what is already up at the call counts, and
      // what the last frame adds is left for the next call.
      game->frame();
    }
    return texts;
  }

 private:
  TempDir folder_;
  std::vector<NodeRef> seen_;

 protected:
  // Declared last, so it is destroyed first, while the folder that it runs on still exists.
  std::optional<Driver> game;
};

TEST(AttackRecord, TravelsInItsName) {
  const EATK_TAG attack{120, 45, 3, 0, 1, 0};
  EXPECT_EQ(attack.name(), "EATK-120-45-3-0-1-0");
  EXPECT_EQ(EATK_TAG::parse("EATK-120-45-3-0-1-0"), attack);
  // A negative number is written as 0, which keeps the dash a separator only. The fifth field is 1
  // unless it is given.
  EXPECT_EQ(EATK_TAG{-5}.name(), "EATK-0-0-0-0-1-0");
  EXPECT_FALSE(EATK_TAG::parse("HEAL1"));
}

TEST(Recovery, ADrainNeverTakesTheLastPointAndADeathNeverTheFirstField) {
  EXPECT_EQ(after_regeneration(100, -30), 70);
  // The drain of 30 takes 100 to 70, but 50 goes straight to 1 and not to 20. An HP of 0 stays 0
  // and is not raised to the floor.
  EXPECT_EQ(after_regeneration(50, -30), 1);
  EXPECT_EQ(after_regeneration(1, -30), 1);
  EXPECT_EQ(after_regeneration(0, 0), 0);
  // A death costs ten fields: 35 becomes 25, while 8 would fall below the first and stops at 1.
  EXPECT_EQ(field_after_death(35), 25);
  EXPECT_EQ(field_after_death(8), 1);
}

TEST_F(Fight, HealGrowsWithIntAndLevel) {
  PLAYER_SLV_C::S_HL_ARRAY[skill::kHeal] = 5;
  ADD_EQ_C.ADD_INT += 100 - GSD::RETURN_STATUS(Stat::kInt);
  EXPECT_EQ(GSD::HEAL_GET(1), 625);
  ADD_EQ_C.ADD_HEAL_ADD = 50;
  // 625 and half of it again is 937.5, and the fraction is dropped.
  EXPECT_EQ(GSD::HEAL_GET(1), 937);
}

TEST_F(Fight, AStrikeHasAtMostFifteenBlowsAndShowsTen) {
  const MobMainScript& monster = meet(dummy());
  // Asks for more blows than the limit. TP starts at 0 and a blow brings 1, so HP lost and TP
  // gained both have to come to 15, though only ten numbers appear.
  ADD_EQ_C.ADD_ATKCOUNT = 20;
  PL_NOW_TP = 0;
  launch_at_monster("A_ATKCOL");
  EXPECT_EQ(numbers_within(3), std::vector<std::string>(10, "1"));
  EXPECT_EQ(monster.MAXHP - monster.NHP, 15);
  EXPECT_EQ(PL_NOW_TP, 15);
  EXPECT_EQ(GSD::DGL_COUNTER, 0);
}

TEST_F(Fight, AMonsterParriesAndCountersUnlessItIsStunned) {
  PLAYER_SLV_C::S_ATK_ARRAY[skill::kBladeRush] = 1;
  const MobMainScript& parrier = meet(dummy(mob::kParry));
  launch_at_monster("A_ATKCOL");
  EXPECT_THAT(numbers_within(0.5), ElementsAre("PARRY"));
  game->tap("ASKILL_2");
  // The stun comes some frames after the tap. The loop ends as soon as it holds, so that the next
  // strike falls within it.
  for (int frame = 0; frame < 35 && !GSD::MOB_STAN_FLG; ++frame) game->frame();
  launch_at_monster("A_ATKCOL");
  game->wait(1.2);
  // Of the parried strike, the skill and the strike during the stun, just one point came through
  // in all.
  EXPECT_EQ(parrier.MAXHP - parrier.NHP, 1);

  meet(dummy(mob::kCounter));
  // These two kinds of blow draw no counter. The plain strike below does, and the counter costs
  // one critical hit of 2.
  for (const char* safe : {"A_ATKCOLXX", "S_ATK2"}) launch_at_monster(safe);
  game->wait(1);
  EXPECT_EQ(PL_NOW_HP, 10'000);
  launch_at_monster("A_ATKCOL");
  game->wait(1);
  EXPECT_EQ(PL_NOW_HP, 9998);
}

TEST_F(Fight, ABossThatHasStruckTwiceAlwaysDoes) {
  MOB_C boss = dummy(mob::kNone, mob::kBoss);
  boss.MOB_ATK_SPD = 0.3f;
  meet(boss);
  std::vector<int64_t> losses;
  for (int frame = 0; frame < 300; ++frame) {
    const int64_t before = PL_NOW_HP;
    game->frame();
    if (PL_NOW_HP != before) losses.push_back(before - PL_NOW_HP);
  }
  // A single blow costs 2 and a double 4, so a sorted list means that no 2 follows the first 4.
  // The check on the last entry rules out a run of single blows. The hero's regeneration is 0, so
  // it cannot blur the losses.
  EXPECT_TRUE(std::ranges::is_sorted(losses));
  EXPECT_EQ(losses.back(), 4);
}

// A monster's attack is its lunge alone: 0.3 out and back, 0.1 s each way, wherever the once-a-second return to its
// place falls. One left off its place is back within the second. A hit on the hero bounces him, with no start of his
// own.
TEST_F(Fight, AMonsterLungesInFullAndAHitOnTheHeroIsABounce) {
  MOB_C lunger = dummy();
  lunger.MOB_ATK_SPD = 0.45f;
  meet(lunger);
  const NodeRef monster = GSD::MOB_GROUP->child("MOB");
  const Animator& body = monster->find("Body")->get<Animator>();
  struct Lunge {
    // Game times at which the monster was first seen off its place and then back on it; ended
    // stays 0 while the lunge is running.
    double began = 0, ended = 0;
    float furthest = 0;
  };
  std::vector<Lunge> lunges;
  for (int frame = 0; frame < 200; ++frame) {
    game->frame();
    EXPECT_EQ(body.pose().rotation, 0);
    EXPECT_EQ(monster->position().y, 0);
    const float x = monster->position().x;
    const bool out = x > 1e-4f;
    if (out && (lunges.empty() || lunges.back().ended != 0)) lunges.push_back({game_time()});
    // Between lunges there is nothing to measure; only an open one goes on to the lines below.
    if (lunges.empty() || lunges.back().ended != 0) continue;
    lunges.back().furthest = std::max(lunges.back().furthest, x);
    if (!out) lunges.back().ended = game_time();
  }
  ASSERT_GE(lunges.size(), 12u);
  for (const Lunge& lunge : lunges) {
    EXPECT_NEAR(lunge.furthest, 0.3f, 0.02f);
    // Start and end are noticed only after a frame has run, so the measured time may be off by one
    // frame.
    EXPECT_NEAR(lunge.ended - lunge.began, 0.2, frame_seconds() + 1e-3);
  }

  meet(dummy());
  const NodeRef still = GSD::MOB_GROUP->child("MOB");
  // This monster does not attack, so only the return to its place can move it back, and 1.05 s is
  // bound to include one.
  still->set_position({0.1f, 0.2f});
  game->wait(1.05);
  EXPECT_EQ(still->position(), Vec2{});

  suffer(mob::kNone);
  // The bounce is a tween on the outer node; the pose of the node inside must stay untouched
  // throughout.
  EXPECT_TRUE(is_tweening(GSD::PLANIM_GL));
  const Animator& posture = GSD::PLANIM_GL->child("Posture")->get<Animator>();
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_EQ(posture.pose().offset, Vec2{});
    EXPECT_EQ(posture.pose().flash, 0);
    game->frame();
  }
}

// Each later blow of the flurry shows the blow that the hero took last, but costs the flurry's own.
TEST_F(Fight, AFlurryCostsItsOwnDamageSixTimes) {
  suffer(mob::kFlurry, 49);
  suffer(mob::kNone, 3);
  // The flurry shows 100 twice, then 8 four times after the second hit has landed; the fifth 8 is
  // that hit's own. The cost is 6 x 100 + 8 = 608.
  EXPECT_THAT(numbers_within(1), testing::UnorderedElementsAre("100", "100", "8", "8", "8", "8", "8"));
  EXPECT_EQ(PL_NOW_HP, 10'000 - 608);
}

TEST_F(Fight, TheHeroCountersEvenAHitThatMissed) {
  const MobMainScript& monster = meet(dummy());
  ADD_EQ_C.ADD_COUNTER_P = ADD_EQ_C.ADD_COUNTER_POWERSLASH_P = 100;
  // Two hits whose other fields keep their defaults, so both miss.
  launch_at_hero(EATK_TAG{.eatkc = 2}.name());
  EXPECT_THAT(numbers_within(1), Contains("MISS").Times(2));
  EXPECT_EQ(PL_NOW_HP, 10'000);
  // Both counters are certain, and a blow does 1 damage: two for each of the two missed hits make
  // 4.
  EXPECT_EQ(monster.MAXHP - monster.NHP, 4);
}

TEST_F(Fight, AilmentsRunTheirTicksAndACurseTurnsDrainsRound) {
  meet(dummy());
  // Resistances this low let all four ailments of the one hit take hold.
  ADD_EQ_C.ADD_POISON_RES = ADD_EQ_C.ADD_STAN_RES = ADD_EQ_C.ADD_SLOW_RES = ADD_EQ_C.ADD_REV_RES = -1000;
  ADD_EQ_C.ADD_HP_ABS = 50;
  suffer(mob::kDoom);
  // A round figure for the poison, which takes a twentieth of the present HP at each tick: the
  // first takes 50.
  PL_NOW_HP = 1000;
  for (int frame = 0; frame < 35 && !GSD::STAN_FLG; ++frame) game->frame();
  EXPECT_THAT(numbers_within(0.1), testing::IsSupersetOf({"50", "STAN", "SLOW", "CURSE"}));
  for (const NodeRef icon : GSD::PLICON) EXPECT_TRUE(icon->shown());
  game->tap("HSKILL_1");
  EXPECT_EQ(game->text("TTextAnim"), "Can't cast skills when stunned.");

  launch_at_monster("A_ATKCOL");
  // The strike does 1 to the monster, and the curse turns the hero's gain into a loss of 1: 950
  // becomes 949. The ticks then take 47, 45, 42 and 40, fractions dropped, down to 775.
  EXPECT_THAT(numbers_within(6), ElementsAre("1", "-1", "47", "45", "42", "40"));
  EXPECT_EQ(PL_NOW_HP, 775);
  for (const NodeRef icon : GSD::PLICON) EXPECT_FALSE(icon->shown());
}

TEST_F(Fight, ThePlagueOfAMazeTakesHoldOnAMiss) {
  ADD_EQ_C.ADD_POISON_RES = -1000;
  // High enough to keep the slowing off, so that the poison alone shows that the plague took hold.
  ADD_EQ_C.ADD_SLOW_RES = 2000;
  const auto miss = [&] {
    launch_at_hero(EATK_TAG{.eatkelem = mob::kPlague}.name());
    game->frame();
  };
  miss();
  EXPECT_EQ(GSD::PoisonTime, 0);
  // The same miss is launched again; the area is all that has changed.
  GSD::STAGE_SP_NO_GL = area::kInfiniteMaze;
  miss();
  EXPECT_GE(GSD::PoisonTime, 19);
  EXPECT_EQ(GSD::SlowTime, 0);
}

TEST_F(Fight, ACastNeedsItsSkillItsTpAndForAnAttackAMonster) {
  PLAYER_SLV_C::S_ATK_ARRAY[skill::kBladeRush] = 4;
  PL_NOW_TP = 60;
  // No monster is there yet, so the cast is refused and costs nothing. ASKILL_3 below is refused
  // because it is not learned.
  game->tap("ASKILL_2");
  meet(dummy());
  game->tap("ASKILL_3");
  EXPECT_EQ(PL_NOW_TP, 60);
  // Level 4 costs 60: exactly enough is accepted, and 59 is refused without being spent.
  game->tap("ASKILL_2");
  EXPECT_EQ(PL_NOW_TP, 0);
  PL_NOW_TP = 59;
  game->tap("ASKILL_2");
  EXPECT_EQ(game->text("TTextAnim"), "No enough TP.");
  EXPECT_EQ(PL_NOW_TP, 59);
}

// Their words stand 17 world units to the hero's right; each shows the healing's effect.
TEST_F(Fight, SupportWordsStandFarRightOfTheHero) {
  PLAYER_SLV_C::S_HL_ARRAY[skill::kResistance] = PLAYER_SLV_C::S_HL_ARRAY[skill::kAcceleration] = 1;
  const Vec2 hero = screen_point(GSD::PLAYERGROUP);
  for (const auto& [button, word] : {std::pair("HSKILL_2", "DEFEBSE UP!!"), {"HSKILL_3", "ASPD UP!!"}}) {
    game->tap(button);
    std::optional<Vec2> shown;
    int effects = 0;
    // Stops at the first frame that shows the word, so its position is read near its start. One
    // effect may be counted in several frames, hence the check for at least one.
    for (int frame = 0; frame < 10 && !shown; ++frame) {
      game->frame();
      for (const NodeRef made : GSD::EGroupGL->children()) {
        if (made->try_child("DMText") && made->child("DMText")->text() == word) shown = made->world_position();
        if (made->name() == "A_E_7") ++effects;  // the healing's
      }
    }
    ASSERT_TRUE(shown) << word;
    EXPECT_NEAR(shown->x - hero.x, 17 * kScreenUnitsPerWorldUnit, 100) << word;
    EXPECT_GE(effects, 1) << word;
  }
}

// Leaving by the death window closes the question while its walk home is still under way.
TEST_F(Fight, AWalkHomeCutShortCanBeTakenAgain) {
  game->tap("TOWNBTN");
  game->tap("TownBackWND/OKBTN");
  return_to_town(town::kAtHome);
  game->wait(0.6);
  GSD::STAGE_ON();
  game->frame();
  // The hero must be on the stage again, or the second walk would prove nothing.
  ASSERT_EQ(GSD::MAPFLG, 0);
  game->tap("TOWNBTN");
  game->tap("TownBackWND/OKBTN");
  game->wait(0.6);
  EXPECT_EQ(GSD::MAPFLG, 1);
}

TEST_F(Fight, AutomaticCastsPayAndSkipWhatIsNotLearned) {
  PLAYER_SLV_C::S_HL_ARRAY[skill::kAcceleration] = 10;
  ADD_EQ_C.ADD_AUTO_HEAL = ADD_EQ_C.ADD_AUTO_PROTECT = ADD_EQ_C.ADD_AUTO_HASTE = 100;
  game->wait(6.5);
  EXPECT_EQ(PL_NOW_TP, 1000 - 3 - 250);
  EXPECT_EQ(PL_NOW_HP, 10'000);
  // Resistance is not learned, so its certain automatic cast leaves no buff, and the 253 TP spent
  // contain nothing for it.
  EXPECT_FALSE(GSD::HEAL_FLG[buff::kProtect]);
  EXPECT_TRUE(GSD::HEAL_FLG[buff::kHaste]);
}

TEST_F(Fight, ADeadHeroRegainsTpButNoHp) {
  PL_NOW_HP = 0;
  game->wait(1.1);
  ASSERT_TRUE(GSD::DEAD_FLG);
  // Tried with a drain and with a gain, since neither may move a dead hero's HP off 0.
  for (const int hp_regeneration : {-30, 50}) {
    ADD_EQ_C.ADD_HPAUTO += hp_regeneration - GSD::NOW_STATUS_GET(Stat::kHpRegen);
    ADD_EQ_C.ADD_TPAUTO += 10 - GSD::NOW_STATUS_GET(Stat::kTpRegen);
    PL_NOW_TP = 0;
    game->wait(5.5);
    EXPECT_EQ(PL_NOW_HP, 0) << hp_regeneration;
    EXPECT_GE(PL_NOW_TP, 10) << hp_regeneration;
  }
}

TEST_F(Fight, BuffsLastAMinuteOfStageTime) {
  game->wait(5);
  GSD::HEAL_TIME[buff::kReward] = GSD::POSION_TIME[buff::kDamage] = buff::kTicks;
  game->wait(1.1);
  for (const char* icon : {"HEAL6OBJ/Times", "HEAL9OBJ/Times"})
    EXPECT_THAT(game->text(icon), testing::AnyOf("60 s", "59 s"));
  // The 100 s in town must not count. On the stage 1.1 + 56 = 57.1 s leave both buffs running, and
  // 7 more pass the minute.
  GSD::MAPFLG = 1;
  game->wait(100);
  GSD::MAPFLG = 0;
  game->wait(56);
  EXPECT_THAT(GSD::HEAL_FLG, Contains(true).Times(2));
  game->wait(7);
  EXPECT_THAT(GSD::HEAL_FLG, Each(false));
  EXPECT_FALSE(GSD::HEAL_OBJ[buff::kReward]->shown());
}

TEST_F(Fight, LightModeShowsOnlyTheNumbersThatAreAskedFor) {
  PLAYER_C::KEIRYOU = 1;
  PLAYER_C::SET_OP1 = 0;
  // Turns the hero's blows critical, so that the last check can tell the full label from the bare
  // number of light mode.
  meet(dummy()).CRITM = -1000;
  for (const char* strike : {"A_ATKCOL", "S_ATK2", "S_ATK4"}) launch_at_monster(strike);
  launch_at_hero("HEAL2");
  suffer(mob::kFlurry);
  EXPECT_THAT(GSD::EGroupGL->children(), IsEmpty());
  EXPECT_THAT(numbers_within(1), IsEmpty());
  // The flurry still costs its six blows of 2, shown or not.
  EXPECT_EQ(PL_NOW_HP, 10'000 - 12);

  PLAYER_C::SET_OP1 = 1;
  launch_at_monster("S_ATK2");
  EXPECT_THAT(numbers_within(1), ElementsAre("1"));
  PLAYER_C::KEIRYOU = 0;
  launch_at_monster("S_ATK2");
  EXPECT_THAT(numbers_within(1), ElementsAre("Critical!!\n1"));
}

// Each find of gems shows one icon, the kill's own a little further out; of a boss's orbs only the odd ones show.
TEST_F(Fight, CurrencyIconsFollowTheFinds) {
  meet(dummy());
  show_loot({.gems = 5, .orbs = 5, .own_gem = true, .gem_icons = 2, .orb_icons = 1});
  const auto start_of = [](float dx) {
    return world_to_screen({GSD::MOB_GROUP->world_position().x + dx, GSD::PLAYER_OBJ->world_position().y}).x;
  };
  // A multiset, because two gem icons start on the same spot and both have to be counted.
  std::multiset<std::pair<std::string, int>> icons;
  for (const NodeRef icon : GSD::EGroupGL->children()) {
    if (!icon->try_child("img")) continue;
    const bool gem = icon->child("img")->sprite() == currency_icon(COST_CODE::kGems);
    icons.emplace(gem ? "gem" : "orb", static_cast<int>(std::lround(icon->world_position().x)));
  }
  const int near = static_cast<int>(std::lround(start_of(0.3f))), far = static_cast<int>(std::lround(start_of(0.7f)));
  EXPECT_EQ(icons,
            (std::multiset<std::pair<std::string, int>>{{"gem", near}, {"gem", near}, {"gem", far}, {"orb", near}}));
}

TEST_F(Fight, TheWeaponChoosesFigureAndSlash) {
  const std::tuple<const char*, const char*, int> cases[] = {
      {"0080", "PLAYERD", 3}, {"0085", "PLAYERE", 3}, {"3065", "PLAYERL", 10}, {"0050", "PLAYERA", 0}};
  for (const auto& [weapon, figure, slash] : cases) {
    PLAYER_C::SWORDNO = weapon;
    ContinueObject::PLAYER_INSTANTIATE();
    // The new figure must replace the old one, not join it.
    ASSERT_EQ(GSD::PLAYER_OBJ->children().size(), 1u);
    EXPECT_EQ(find_node("P_2")->find("Weapon")->sprite(), Sprite::named(std::string("hero/weapon/") + figure));
    EXPECT_EQ(GSD::SlashClipScript_GL, GSD::AttackClipList[slash]);
  }
}

TEST_F(Fight, DeathOnMaterialIslandSendsTheHeroHomeWithoutCost) {
  GSD::STAGE_NO_GL = kSpecialStage;
  GSD::STAGE_SP_NO_GL = area::kMaterialIsland;
  // The assignment yields the field itself, so the reference follows the live row and shows any
  // later charge. The stage and area are set first so that the row is theirs.
  const int& field = NOW_STAGE_GET().FIELD_CNT = 35;
  PL_NOW_HP = -5;
  game->wait(1.1);
  game->tap("ReviveBTN");
  game->wait(1.1);
  EXPECT_EQ(GSD::MAPFLG, 1);
  // HP of -5 comes back as 1, and the field keeps its 35, where an ordinary death would make it
  // 25.
  EXPECT_EQ(PL_NOW_HP, 1);
  EXPECT_EQ(field, 35);
}

TEST_F(Fight, DeathClosesTheSlateMazeAndChargesItsOwnRow) {
  GSD::STAGE_SP_NO_GL = area::kSlateMaze;
  GSD::SLATE_LV_GL = 300;
  const int& maze_field = NOW_STAGE_GET().FIELD_CNT = 35;
  // A different count in the normal row shows which of the two is charged: the maze goes from 35
  // to 25, and this one keeps its 15.
  const int& borrowed_field = current_normal_row().FIELD_CNT = 15;
  PL_NOW_HP = 0;
  game->wait(2.2);
  EXPECT_EQ(game->text("iDetail"), "Maze is closed because you died...");
  EXPECT_FALSE(GSD::DEADWND->active());
  EXPECT_EQ(std::tuple(GSD::STAGE_NO_GL, GSD::STAGE_SP_NO_GL, GSD::SLATE_LV_GL), std::tuple(0, 0, 1));
  EXPECT_EQ(std::tuple(maze_field, borrowed_field, PL_NOW_HP), std::tuple(25, 15, 10'000));
}

}  // namespace
