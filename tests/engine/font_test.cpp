#include "engine/gfx/font.h"

#include <gtest/gtest.h>

#include <latch>
#include <set>
#include <thread>

#include "engine/base/text.h"

namespace {

// Texts are drawn on several threads at once when a window opens. Each must come out as it does alone, in both
// typefaces, with outlines and shadows, and the faces must be left as they were.
TEST(Font, TextsDrawnSideBySideAreTheSameAsOneAtATime) {
  struct Sample {
    TextBlock block;
    TextInk ink;
  };
  std::u32string characters;
  for (char32_t letter = ' '; letter <= '~'; ++letter) characters += letter;
  for (char32_t ideograph = 0x4e00; ideograph < 0x4e00 + 150; ++ideograph) characters += ideograph;
  const std::string text = encode_utf8(characters);
  std::vector<Sample> samples;
  for (int size = 8; size <= 24; size += 2) {
    const bool outlined = size == 10 || size == 20, shadowed = size == 14;
    const TextInk ink{{242, 240, 250, 255}, outlined ? Color{20, 16, 28, 255} : Color{0, 0, 0, 0}, shadowed};
    samples.push_back({wrap_text(text, static_cast<float>(size), 1e5f), ink});
  }
  std::vector<Image> alone;
  for (const Sample& sample : samples) alone.push_back(draw_text(sample.block, Align::kStart, sample.ink, 1));

  constexpr int kThreads = 8;
  const auto nth_for = [&](int thread, size_t i) { return (i + thread * samples.size() / kThreads) % samples.size(); };
  std::vector<std::vector<Image>> side_by_side(kThreads);
  {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
      threads.emplace_back([&, thread] {
        // Each begins at another size, so that they meet glyphs that none has drawn yet.
        for (size_t i = 0; i < samples.size(); ++i) {
          const Sample& sample = samples[nth_for(thread, i)];
          side_by_side[thread].push_back(draw_text(sample.block, Align::kStart, sample.ink, 1.5f));
        }
      });
    }
  }
  std::vector<Image> larger;
  for (const Sample& sample : samples) larger.push_back(draw_text(sample.block, Align::kStart, sample.ink, 1.5f));
  for (int thread = 0; thread < kThreads; ++thread) {
    for (size_t i = 0; i < samples.size(); ++i) {
      ASSERT_EQ(side_by_side[thread][i], larger[nth_for(thread, i)]) << "thread " << thread << ", sample " << i;
    }
  }
  for (size_t i = 0; i < samples.size(); ++i) {
    EXPECT_EQ(draw_text(samples[i].block, Align::kStart, samples[i].ink, 1), alone[i]) << "sample " << i;
  }
}

// Damage numbers are drawn on helper threads, and several often need the same new glyph at once.
TEST(Font, AGlyphWantedByManyThreadsAtOnceIsRasterisedOnce) {
  const std::string text = "0123456789 ABCDEFGHIJ";
  const TextBlock block = wrap_text(text, 37, 1e5f);
  const TextInk ink{{255, 230, 80, 255}, {40, 10, 0, 255}};
  const size_t before = glyphs_rasterised();
  constexpr int kThreads = 8;
  std::latch start(kThreads);
  std::vector<Image> images(kThreads);
  {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
      threads.emplace_back([&, thread] {
        start.arrive_and_wait();
        images[thread] = draw_text(block, Align::kCentre, ink, 1.25f);
      });
    }
  }
  EXPECT_EQ(glyphs_rasterised() - before, std::set<char>(text.begin(), text.end()).size());
  for (int thread = 1; thread < kThreads; ++thread) EXPECT_EQ(images[thread], images[0]) << "thread " << thread;
  draw_text(block, Align::kStart, ink, 1.25f);
  EXPECT_EQ(glyphs_rasterised() - before, std::set<char>(text.begin(), text.end()).size());
}

}  // namespace
