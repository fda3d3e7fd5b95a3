/*
 * Plays the start of a new game, from the name entry through the story and the contract to the
 * starter kit and the town, and then launches again to see that it was saved. Other tests try
 * names that are refused and a story that is broken off. The first test needs no running game and
 * loads the scenes and templates by themselves.
 */
#include "engine/markup/blueprint.h"
#include "engine/markup/library.h"
#include "engine/scene/tree.h"
#include "support/game_test.h"

namespace {

class NewGame : public GameTest {};

TEST(Markup, EverySceneAndTemplateIsSound) {
  scene_blueprint("Boot");
  scene_blueprint("Continue");
  // The names come from the library, so a new template is covered without a change here.
  for (const std::string& name : template_names()) EXPECT_NO_THROW(Template::named(name)) << name;
  check_all_nodes_included();
}

TEST_F(NewGame, EndsInTheTownWithNameKitAndDebt) {
  launch();
  expect_clean("name-entry");
  type("勇者Ann");
  tap("ENTRYWND/OKBTN");
  expect_clean("story");
  tap({"INFO0/OKBTN", "IFNGBTN", "INFOWND/OKBTN", "IFNGBTN2"});
  EXPECT_EQ(text("iDetail"), "There's nothing we can do about it.\nJust accept the fate and agree!");
  escape();
  expect_clean("contract");
  tap({"INFO1/OKBTN", "INFO2/OKBTN"});
  EXPECT_TRUE(says("■ 1 Billion and 120 Gold DEBT"));
  expect_clean("starter-kit");
  tap("INFOWND/OKBTN");
  expect_clean("first-town");

  kill();
  launch();
  EXPECT_EQ(text("PlayerName"), "勇者Ann\u3000 < Lv.1 >");
  EXPECT_EQ(text("GoldValue"), "-1,000,000,120");
  EXPECT_FALSE(shows("ENTRYWND"));
  EXPECT_THAT(saved().text("PL_ID"), testing::MatchesRegex("P[0-9]{10}"));
  EXPECT_EQ(saved().item_count("0001"), 50);
  EXPECT_EQ(saved().item_count("0006"), 50);
  // An assertion, because the next line reads the first piece and an empty bag has none.
  ASSERT_EQ(saved().bag(0).size(), 1u);
  EXPECT_TRUE(saved().bag(0)[0].EQFLG);
  // One for each of the two launches.
  EXPECT_EQ(saved().number("PL_GAMES_COUNTER"), 2);
}

TEST_F(NewGame, RefusesBadNames) {
  const char* kSpecial = "%, space and special characters are not allowed.";
  // Length is counted in UTF-16 units, not in visible characters: four emoji take two each, and
  // with the letter that makes nine.
  const std::pair<const char*, const char*> cases[] = {{"noname", "noname is not available."},
                                                       {"Ninechars", "No more than 8 characters in the Player Name."},
                                                       {"😀😀😀😀a", "No more than 8 characters in the Player Name."},
                                                       {"", kSpecial},
                                                       {"a b", kSpecial},
                                                       {"a,b", kSpecial},
                                                       {"a\u3000b", kSpecial}};
  launch();
  for (const auto& [name, refusal] : cases) {
    type(name);
    tap("OKBTN");
    EXPECT_EQ(text("TTextAnim"), refusal) << name;
  }
}

TEST_F(NewGame, AsksAgainWhenTheStoryWasLeftUnfinished) {
  launch();
  type("Ann");
  tap("OKBTN");
  restart();
  type("Bob");
  // Four windows in a row: the name, the story and the two parts of the contract. The kit must
  // then be there once, 50 and not 100.
  tap({"OKBTN", "OKBTN", "OKBTN", "OKBTN"});
  EXPECT_EQ(saved().name(), "Bob");
  EXPECT_EQ(saved().item_count("0001"), 50);
}

}  // namespace
