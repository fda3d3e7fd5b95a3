// What changed between two frames is drawn again in a few areas, and each pixel of it in one of them alone.
#include "engine/gfx/damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using redraw::Box;
using redraw::Damage;

TEST(Damage, CoversEveryBoxAndDrawsNoPixelTwice) {
  struct Case {
    std::string what;
    std::vector<Box> boxes;
    // Boxes of turned copies that changed, added as the others are, each to lie within one area.
    std::vector<Box> whole = {};
    // The most pixels drawn, when the boxes are apart enough for that to be known.
    int64_t most = INT64_MAX;
  };
  const Case cases[] = {
      {"a box that joins an area grown over another",
       {{0, 0, 100, 100}, {300, 0, 100, 100}, {90, 0, 220, 100}, {340, 40, 20, 20}}},
      {"a long box across two that stay apart", {{0, 0, 60, 60}, {0, 300, 60, 60}, {20, 0, 20, 360}}},
      {"two fighters that overlap, and numbers above them",
       {{246, 496, 300, 300}, {49, 460, 281, 285}, {476, 561, 169, 232}, {353, 368, 206, 52}}},
      {"two fighters apart, with the field between them",
       {{40, 500, 200, 200}, {300, 500, 200, 200}, {60, 460, 150, 30}},
       {},
       90'000},
      {"a turned weapon across both fighters", {{40, 500, 200, 200}, {300, 500, 200, 200}}, {{200, 560, 140, 90}}},
      {"a turned copy whose joined areas then meet another",
       {{0, 0, 100, 100}, {300, 0, 100, 100}, {150, 90, 200, 100}, {80, 200, 40, 40}},
       {{80, 50, 240, 20}, {90, 150, 40, 70}}},
      {"more boxes than areas", [] {
         std::vector<Box> many;
         for (int i = 0; i < 30; ++i) many.push_back({(i * 97) % 600, (i * 61) % 1000, 20 + i % 7, 30 + i % 5});
         many.push_back({100, 100, 400, 400});
         return many;
       }()}};
  for (const Case& c : cases) {
    Damage damage;
    std::vector<Box> boxes = c.boxes;
    boxes.insert(boxes.end(), c.whole.begin(), c.whole.end());
    for (const Box& box : boxes) damage.add(box);
    damage.keep_whole(c.whole);
    const std::vector<Box>& areas = damage.areas();
    int64_t drawn = 0;
    for (size_t i = 0; i < areas.size(); ++i) {
      drawn += int64_t{areas[i].w} * areas[i].h;
      for (size_t j = i + 1; j < areas.size(); ++j)
        EXPECT_TRUE(areas[i].intersection(areas[j]).empty()) << c.what << ": areas " << i << " and " << j;
    }
    EXPECT_EQ(damage.size(), drawn) << c.what;
    EXPECT_LE(drawn, c.most) << c.what;
    for (const Box& box : c.whole) {
      EXPECT_TRUE(std::ranges::any_of(areas, [&](const Box& area) { return area.contains(box); }))
          << c.what << ": " << box.x << ", " << box.y << " is cut";
    }
    // Every pixel of every box lies in an area.
    for (const Box& box : boxes) {
      for (int y = box.y; y < box.bottom(); ++y) {
        for (int x = box.x; x < box.right(); ++x) {
          const bool covered = std::ranges::any_of(areas, [&](const Box& area) { return area.contains({x, y, 1, 1}); });
          if (!covered) ADD_FAILURE() << c.what << ": " << x << ", " << y << " is left out";
          if (!covered) return;
        }
      }
    }
  }
}

}  // namespace
