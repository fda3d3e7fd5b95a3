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
  };
  const Case cases[] = {{"a box that joins an area grown over another",
                         {{0, 0, 100, 100}, {300, 0, 100, 100}, {90, 0, 220, 100}, {340, 40, 20, 20}}},
                        {"a long box across two that stay apart", {{0, 0, 60, 60}, {0, 300, 60, 60}, {20, 0, 20, 360}}},
                        {"two fighters that overlap, and numbers above them",
                         {{246, 496, 300, 300}, {49, 460, 281, 285}, {476, 561, 169, 232}, {353, 368, 206, 52}}},
                        {"more boxes than areas", [] {
                           std::vector<Box> many;
                           for (int i = 0; i < 30; ++i)
                             many.push_back({(i * 97) % 600, (i * 61) % 1000, 20 + i % 7, 30 + i % 5});
                           many.push_back({100, 100, 400, 400});
                           return many;
                         }()}};
  for (const Case& c : cases) {
    Damage damage;
    for (const Box& box : c.boxes) damage.add(box);
    const std::vector<Box>& areas = damage.areas();
    int64_t drawn = 0;
    for (size_t i = 0; i < areas.size(); ++i) {
      drawn += int64_t{areas[i].w} * areas[i].h;
      for (size_t j = i + 1; j < areas.size(); ++j)
        EXPECT_TRUE(areas[i].intersection(areas[j]).empty()) << c.what << ": areas " << i << " and " << j;
    }
    EXPECT_EQ(damage.size(), drawn) << c.what;
    // Every pixel of every box lies in an area.
    for (const Box& box : c.boxes) {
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
