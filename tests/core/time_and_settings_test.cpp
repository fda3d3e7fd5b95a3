/*
 * Covers the rewards and records that depend on time, the settings window and the camera's fit to
 * the screen. The window tests drive a whole game and end it with kill() or quit(), then read the
 * save or launch again to see what was kept.
 */
#include "core/return_bonus_rules.h"
#include "core/time_keeping.h"
#include "support/game_test.h"
#include "ui/camera_fitting.h"

namespace {

class TimeAway : public GameTest {};
class SettingsWindow : public GameTest {};

TEST(ReturnBonus, GrowsWithAbsenceLevelAndGeneration) {
  // An absence of 99 earns no bonus at all, which differs from a bonus of zero; 100 is the first
  // that pays.
  EXPECT_EQ(RETURN_BONUS(99, 80, 0), std::nullopt);
  EXPECT_EQ(RETURN_BONUS(100, 80, 0), Decimal(14'001));
  EXPECT_EQ(RETURN_BONUS(3600, 80, 0), Decimal(14'069));
  EXPECT_EQ(RETURN_BONUS(200'000, 520, 2), Decimal(40'724));
  EXPECT_EQ(RETURN_BONUS(5000, 1'000'000'000'000, 0), Decimal(12'000'000'014'000));
  EXPECT_EQ(RETURN_BONUS(120'000, 100'000, -100), Decimal(1'223'612));
}

TEST(Timestamp, IsStoredAsTicksWithTheUtcBit) {
  // 2^62 + (719,162 + 10,957) days of 864,000,000,000 ticks.
  const UtcTime millennium = *parse_utc("2000-01-01T00:00:00Z");
  TimeManageScript::WriteTimestamp("tkey", millennium);
  EXPECT_EQ(XPlayerPrefs::GetString("tkey"), "5242508834427387904");
  EXPECT_EQ(TimeManageScript::GetTime(), "20000101000000");
  // January 1 counts as one month of thirty days plus one day.
  EXPECT_EQ(TimeManageScript::GetSeconds(), 2'592'000 + 86'400);
  EXPECT_GT(measure_time_away(), 26 * 365 * 86'400);
  EXPECT_EQ(GSD::TLBUFF, 946'684'800);
  EXPECT_EQ(GSD::TLBUFF_CALC, GSD::TBUFF - GSD::TLBUFF);

  // A stored time that cannot be parsed counts as no absence.
  XPlayerPrefs::SetString("tkey", "yesterday");
  EXPECT_EQ(measure_time_away(), 0);
}

TEST_F(TimeAway, FeedsTheTreeByTheRealDifferenceAndOnlyOnce) {
  struct Case {
    const char *left, *back;
    int energy;
  };
  // Each full five minutes gives one point: two hours give 24, and 4:59 gives none. A clock set
  // back gives nothing, and years away stop at 300.
  const Case cases[] = {
      {"2026-01-31T23:00:00Z", "2026-02-01T01:00:00Z", 24}, {"2026-02-28T23:00:00Z", "2026-03-01T00:00:00Z", 12},
      {"2025-12-31T23:50:00Z", "2026-01-01T00:00:00Z", 2},  {"2026-03-10T12:00:00Z", "2026-03-10T12:04:59Z", 0},
      {"2026-03-11T12:00:00Z", "2026-03-10T12:00:00Z", 0},  {"2020-01-01T00:00:00Z", "2026-03-10T12:00:00Z", 300}};
  for (const Case& each : cases) {
    clock = each.back;
    start(PreparedSave().last_seen(*parse_utc(each.left)));
    kill();
    // The second launch comes at the same clock time, so the absence must not be paid again.
    launch();
    EXPECT_EQ(saved().number("PL_MATERIAL_POINT"), each.energy) << each.left;
  }
}

TEST_F(SettingsWindow, SavesEveryChangeAtOnce) {
  start();
  tap({"SettingsBTN", "BGM_P", "BGM_P", "SE_M", "FPS_M", "DetailBTN"});
  EXPECT_EQ(text("iDetail"), "This option is only effective when Lightweight is on.");
  EXPECT_EQ(text("KEIRYOU_STATE"), "OFF");
  tap({"OKBTN", "KEIRYOU_ON", "DetailBTN", "EXPG_CHANGE"});
  expect_clean("light-mode-options");

  // No exit was confirmed before this, so the values read below were saved when they were tapped.
  kill();
  launch();
  tap("SettingsBTN");
  EXPECT_EQ(text("BGMVALUE"), "0.7");
  EXPECT_EQ(text("SEVALUE"), "0.4");
  EXPECT_EQ(text("FPSVALUE"), "20FPS");
  EXPECT_EQ(text("KEIRYOU_STATE"), "ON");
  expect_clean("settings");
  tap("DetailBTN");
  EXPECT_EQ(text("DMG_V"), "OFF");
  EXPECT_EQ(text("EXPG_V"), "ON");
}

TEST_F(SettingsWindow, ExitSavesWhatTheAutoSaveHasNotYet) {
  start();
  escape();
  expect_clean("exit");
  // Read before the exit is confirmed, so the growth checked below comes from the save on exit.
  const int64_t played = saved().number("PL_TIME");
  tap("EXITWND/OKBTN");
  quit();
  EXPECT_GT(saved().number("PL_TIME"), played);
}

TEST(CameraFitting, KeepsTheDesignInView) {
  Camera wide, tall, zoomed;
  CameraAspectComponents().fit(wide, {1536, 2048});
  CameraAspectComponents().fit(tall, {1080, 2340});
  CameraAspectComponents2().fit(zoomed, {1080, 2340});
  // The design is 9:16. A 3:4 screen shows it on 0.5625 / 0.75 = 0.75 of its width, and the margin
  // of 0.125 is cut to two decimals.
  EXPECT_NEAR(wide.viewport.left, 0.12, 1e-6);
  EXPECT_NEAR(wide.viewport.width(), 0.75, 1e-6);
  EXPECT_NEAR(tall.viewport.bottom, 0.09, 1e-6);
  EXPECT_NEAR(tall.viewport.height(), 0.82, 1e-6);
  // 320 * 2340 / 1080 = 693.33, which keeps half the visible width at 320 units.
  EXPECT_NEAR(zoomed.orthographic_size, 693.33, 0.01);
}

}  // namespace
