// Measures what the build rendered from assets/sound/.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <span>

#include "engine/base/text.h"
#include "engine/platform/paths.h"

namespace {

constexpr size_t kRate = 44100;

// Adjacent literals are joined as they stand, so each line needs its closing space or two names
// would merge into one. A doubled space would give an empty name.
constexpr std::string_view kEffects =
    "CanselAudio SelectAudio NotAudio OGAudio UpAudio AtkAudio kirikaeAudio KeyInAudio SellAudio EquipBtnAudio "
    "PopAudio ItemGetAudio StrongSuccessAudio MatGetAudio renseiaudio MatClip HealAudio hozyoAudio MissAudio "
    "PassyAudio DagekiAudio GuardAudio TenseiAudio ReturnAudio KeysAudio garasuAudio DcountAudio KnockAudio "
    "Knock2Audio Knock3Audio EqgetAudio ChestAudio LvupAudioClip SLvupAudioClip GoldClip CriticalClip ItemUseAudio "
    "SlashClip SlashClip2 SlashClip3 SlashClip4 SlashClip5 SlashClip6 SlashClip7 SlashClip8 SlashClip9 SlashClip10 "
    "SlashClip11 WakiClip EqGetClip MGetClip LGAudio";

// The first channel, from -1 to 1. Empty if the file is missing.
std::vector<float> samples_of(const std::string& file) {
  // The path goes through the environment and is expanded inside quotes, so the shell doesn't
  // interpret spaces or other special characters in it. Each call overwrites the value for the
  // whole process.
  setenv("SOUND", (generated_dir() / "sound" / file).c_str(), 1);
  FILE* const decoder = popen(R"(sox "$SOUND" -t f32 - remix 1)", "r");
  std::vector<float> samples;
  std::array<float, 4096> chunk;
  while (const size_t count = fread(chunk.data(), sizeof(float), chunk.size(), decoder)) {
    samples.insert(samples.end(), chunk.begin(), chunk.begin() + count);
  }
  pclose(decoder);
  return samples;
}

// Needs at least one sample, which is why the tests assert the length first. Samples from -0.8 to
// 0.5 give 0.8.
float peak(std::span<const float> samples) { return std::max(std::ranges::max(samples), -std::ranges::min(samples)); }

// Mean power relative to full scale: a constant 0.1 has power 0.01 and gives -20. Silence gives
// minus infinity, which fails any lower bound.
double level_db(std::span<const float> samples) {
  double power = 0;
  for (const float sample : samples) power += sample * sample;
  return 10 * std::log10(power / samples.size());
}

TEST(SoundFiles, EveryEffectIsShortAudibleAndUnclipped) {
  for (const std::string& name : split(kEffects, ' ')) {
    SCOPED_TRACE(name);
    const std::vector<float> samples = samples_of(name + ".wav");
    // 882 samples, or 20 ms at kRate. Stopping here on an empty result keeps peak(), front() and
    // back() from reading nothing.
    ASSERT_GT(samples.size(), kRate / 50);
    EXPECT_LT(samples.size(), 3 * kRate);
    EXPECT_GT(peak(samples), 0.05);
    EXPECT_LT(peak(samples), 0.9);
    EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.01) << "it clicks";
  }
}

TEST(SoundFiles, EveryTuneIsEquallyLoudAndLoopsWithoutASeam) {
  for (const std::string& name : split("mainA FieldAudio OihagiAudio 11Audio 12Audio", ' ')) {
    SCOPED_TRACE(name);
    const std::vector<float> samples = samples_of(name + ".wav");
    ASSERT_GT(samples.size(), 30 * kRate);
    EXPECT_LT(peak(samples), 0.9);
    EXPECT_NEAR(level_db(samples), -24, 1.5);
    EXPECT_LT(std::abs(samples.front() - samples.back()), 0.02) << "a click at the seam";
    // The first 441 samples, 10 ms at kRate, are measured alone, because a short silence would
    // hardly change the level of the whole tune.
    EXPECT_GT(level_db(std::span(samples).first(kRate / 100)), -45) << "a gap after the seam";
    EXPECT_GT(level_db(std::span(samples).last(kRate / 100)), -45) << "a gap before the seam";
  }
}

}  // namespace
