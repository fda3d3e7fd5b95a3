#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/art/catalogue.h"
#include "engine/art/drawing_rows.h"
#include "engine/art/sprite.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color kRed{255, 0, 0}, kBlue{0, 0, 255};

// `entries` starts on line 2 of "test.xml" and defines the picture "a".
Image draw(const std::string& entries, int width, int height) {
  Catalogue catalogue;
  catalogue.add(parse_xml("<catalogue>\n" + entries + "</catalogue>", "test.xml"));
  return catalogue.artwork("a").rasterise(width, height);
}

TEST(Art, EveryEntryDrawsSomethingAndBackdropsHaveNoHoles) {
  const std::vector<std::string> ids = Catalogue::shipped().ids();
  ASSERT_FALSE(ids.empty());
  for (const std::string& id : ids) {
    const Image image = Sprite::named(id).rasterise(64, 65);
    ASSERT_EQ(image.pixels.size(), 64u * 65) << id;
    const auto [faintest, firmest] = std::ranges::minmax(image.pixels, {}, &Color::a);
    const bool meant_blank = id == "item/9998" || id == "item/9999";
    EXPECT_EQ(firmest.a > 64, !meant_blank) << id;
    if (id.starts_with("stage/") || id.starts_with("town/")) {
      EXPECT_GT(faintest.a, 128) << id;
    }
  }
}

// Large pictures are drawn in bands on several threads: no seam, gap or shifted row may show where two bands meet.
// Rounding may still move an edge that lies exactly on a pixel, so a few pixels may differ.
TEST(Art, ALargePictureIsTheSameInBandsAsInOnePiece) {
  const Artwork& title = Catalogue::shipped().artwork("title/backdrop");
  constexpr int kWidth = 640, kHeight = 1136;
  const Image banded = title.rasterise(kWidth, kHeight);
  const Image whole = render_svg(fmt::format(
      R"svg(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}"><g transform="scale({2:f} {3:f})">{4}</g></svg>)svg",
      kWidth, kHeight, kWidth / title.width, kHeight / title.height, title.svg()));
  ASSERT_EQ(banded.pixels.size(), whole.pixels.size());
  const auto visibly_different = [](Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) > 8;
  };
  int differing = 0;
  for (size_t i = 0; i < whole.pixels.size(); ++i) differing += visibly_different(banded.pixels[i], whole.pixels[i]);
  EXPECT_LT(differing, kWidth);
}

// Rows `top` to `bottom` of a picture of `drawing`, at `scale` pixels a unit, and the same from only the shapes that
// come within two pixels of them, as a band of a large picture is drawn.
std::pair<Image, Image> band_both_ways(std::string_view drawing, int width, float scale, int top, int bottom) {
  const auto document = [&](std::string_view markup) {
    return render_svg(fmt::format(
        R"svg(<svg width="{0}" height="{1}" viewBox="0 {2} {0} {1}"><g transform="scale({3:f})">{4}</g></svg>)svg",
        width, bottom - top, top, scale, markup));
  };
  const std::string reaching = DrawingRows(drawing).within((top - 2) / scale, (bottom + 2) / scale);
  return {document(drawing), document(reaching)};
}

// What a band leaves out must be what draws nothing there, pixel for pixel: curves whose control points reach beyond
// their ends, arcs that SVG widens, strokes, turned and scaled groups, and the catalogue's own backdrops.
TEST(Art, ABandDrawnFromTheShapesThatReachItIsExactlyAsFromAll) {
  const std::string kFarBelow = R"(<rect x="10" y="80" width="80" height="10" fill="#00ff00"/>)";
  const std::vector<std::string> kReachingFromBelow = {
      R"svg(<path d="M20 60 A1 100 0 0 1 80 60Z" fill="#ff0000"/>)svg",
      R"svg(<path d="M20 60a1 100 0 0 1 60 0z" fill="#ff0000"/>)svg",
      R"svg(<path d="M10 60 C10 -20 90 -20 90 60Z" fill="#ff0000"/>)svg",
      R"svg(<path d="m10 60 c0 -80 80 -80 80 0z" fill="#ff0000"/>)svg",
      R"svg(<path d="M10 60 C20 200 20 200 30 60 S50 60 70 60Z" fill="#ff0000"/>)svg",
      R"svg(<path d="M10 60 Q20 160 30 60 T70 60Z" fill="#ff0000"/>)svg",
      R"svg(<path d="M10 24 H90" fill="none" stroke="#ff0000" stroke-width="10"/>)svg",
      R"svg(<g transform="rotate(-30)"><rect x="40" y="60" width="60" height="10" fill="#ff0000"/></g>)svg",
      R"svg(<g transform="translate(0 30) scale(1 -1)"><rect x="10" y="0" width="80" height="20" fill="#ff0000"/></g>)svg",
      R"svg(<ellipse cx="50" cy="45" rx="10" ry="30" fill="#ff0000"/>)svg",
  };
  for (const std::string& shape : kReachingFromBelow) {
    const auto [all, reaching] = band_both_ways(kFarBelow + shape, 100, 1, 0, 20);
    EXPECT_TRUE(std::ranges::any_of(all.pixels, [](Color pixel) { return pixel.a > 0; })) << shape;
    EXPECT_EQ(reaching, all) << shape;
  }
  EXPECT_EQ(DrawingRows(kFarBelow).within(0, 20), "");
  // The loader reads flags set against a number otherwise than SVG means them, and what cannot be read at all may
  // mean anything: such paths are always kept.
  for (const std::string path : {"M20 80a1 1 0 0160 0z", "M20 80 H30 V90 Z 40 90", "M20 80 X30", "20 80 L30 90"}) {
    const std::string shape = fmt::format(R"svg(<path d="{}" fill="#ff0000"/>)svg", path);
    EXPECT_EQ(DrawingRows(shape).within(0, 20), shape) << path;
  }

  for (const std::string& id : Catalogue::shipped().ids()) {
    const Artwork& art = Catalogue::shipped().artwork(id);
    if (art.width * art.height < 300'000) continue;
    constexpr float kScale = 0.4f;
    const int width = static_cast<int>(art.width * kScale), height = static_cast<int>(art.height * kScale);
    const std::string drawing = art.svg();
    constexpr std::array kCuts = {0.f, 0.07f, 0.19f, 0.33f, 0.6f, 1.f};
    for (size_t band = 0; band + 1 < kCuts.size(); ++band) {
      const int top = static_cast<int>(height * kCuts[band]), bottom = static_cast<int>(height * kCuts[band + 1]);
      const auto [all, reaching] = band_both_ways(drawing, width, kScale, top, bottom);
      EXPECT_EQ(reaching, all) << id << " rows " << top << " to " << bottom;
    }
  }
}

// Bands are cut where they take about as long: many across a busy stretch, few across the plain sky.
TEST(Art, BandsAreCutNarrowWhereTheDrawingIsBusy) {
  const std::string kBusyFoot = fmt::format(
      R"(<rect x="0" y="0" width="100" height="100" fill="#000000"/>{})",
      fmt::join(std::vector<std::string>(20, R"(<rect x="0" y="90" width="100" height="10" fill="#ff0000"/>)"), ""));
  const std::vector<int> cuts = DrawingRows(kBusyFoot).even_cuts(4, 100, 100, 1, 1);
  ASSERT_EQ(cuts.size(), 5u);
  EXPECT_EQ(cuts.front(), 0);
  EXPECT_EQ(cuts.back(), 100);
  EXPECT_TRUE(std::ranges::is_sorted(cuts));
  EXPECT_GT(cuts[1], 50);  // the first band takes most of the plain rows
  EXPECT_GE(cuts[2], 89);  // and the busy foot is shared among the others
}

TEST(Art, PartsTakeThePaletteAndPlaceOfTheirUser) {
  const Image image = draw(R"(<part id="tile"><rect box="0 0 1 1"/></part>
      <art id="a" size="4 1">
        <use part="tile" palette="#ff0000"/>
        <use part="tile" palette="#0000ff" at="4 0 -1, 1 0"/>
      </art>)",
                           4, 2);
  for (int row : {0, 4}) {
    EXPECT_EQ(image.pixels[row], kRed);
    EXPECT_EQ(image.pixels[row + 1], kBlue);
    EXPECT_EQ(image.pixels[row + 2].a, 0);
    EXPECT_EQ(image.pixels[row + 3], kBlue);
  }
}

// Six decimals, rounded half to even, as the drawings have always been placed: other digits would move their edges.
// Trailing zeros change nothing for the loader.
TEST(Art, PlacesAreRoundedToSixDecimals) {
  Catalogue catalogue;
  catalogue.add(parse_xml(R"(<catalogue><art id="a" size="1 1">
      <rect box="0 0 1 1" at="0.0078125 0.0234375, -0.0000004 9999999827968, 2.5 -3"/>
    </art></catalogue>)",
                          "test.xml"));
  const std::string& svg = catalogue.artwork("a").svg();
  for (const char* place :
       {"translate(0.007812 0.023438)", "translate(-0 9999999827968)", "translate(2.5 -3) scale(1 1) rotate(0)"}) {
    EXPECT_THAT(svg, HasSubstr(place));
  }
}

// Ellipses and rounded rectangles, filled and outlined, have the very pixels that the loader gives its own <ellipse>
// and <rect>, at a thumbnail's size as at a large one.
TEST(Art, RoundShapesLookAsTheLoaderDrawsThem) {
  constexpr const char* kPlace = R"svg(transform="translate(21.5 14) scale(1 1) rotate(0)")svg";
  constexpr const char* kOutline =
      R"svg(fill="none" stroke="#14101c" stroke-width="3.5" stroke-linejoin="round" stroke-linecap="round")svg";
  const std::string entries = R"(<art id="a" size="43 29">
        <ellipse radii="13.7 9.3" at="21.5 14" palette="#ff0000" outline="3.5"/>
        <rect box="-20 -12.5 31.3 19" radius="6.1" at="21.5 14" palette="#2040e0c0" outline="3.5"/>
        <rect box="-3 -3 30 8" radius="9" at="21.5 14" palette="#30c040"/>
      </art>)";
  const std::string shapes = fmt::format(
      R"(<g {0}><ellipse rx="13.7" ry="9.3" {1}/><ellipse rx="13.7" ry="9.3" fill="#ff0000"/></g>
         <g {0}><rect x="-20" y="-12.5" width="31.3" height="19" rx="6.1" {1}/>
           <rect x="-20" y="-12.5" width="31.3" height="19" rx="6.1" fill="#2040e0" opacity="0.752941"/></g>
         <g {0}><rect x="-3" y="-3" width="30" height="8" rx="9" fill="#30c040"/></g>)",
      kPlace, kOutline);
  for (const auto& [width, height] : {std::pair(17, 11), std::pair(301, 203)}) {
    const Image expected = render_svg(fmt::format(
        R"svg(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}"><g transform="scale({2:f} {3:f})">{4}</g></svg>)svg",
        width, height, width / 43.f, height / 29.f, shapes));
    EXPECT_EQ(draw(entries, width, height), expected) << width;
  }
}

TEST(Art, MistakesAreReportedWithFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(<art id="a" shape="nothing" palette="#ffffff"/>)", "test.xml:2: unknown shape 'nothing'"},
      {R"(<art id="a" shape="log" palette="plaid"/>)", "test.xml:2: unknown palette 'plaid'"},
      {R"(<art id="a" shape="log" colour="red"/>)", "test.xml:2: unknown attribute 'colour'"},
      {"<art id='a'/>\n<art id='a'/>", "test.xml:3: 'a' is already defined at test.xml:2"},
      {"\n<picture id='a'/>", "test.xml:3: unknown tag <picture>"},
      {"<art id='a' size='1 1'>\n<use part='b'/></art>", "test.xml:3: unknown part 'b'"},
      {"<art id='a' size='1 1'>\n<rect box='0 0 1'/></art>", "test.xml:3: wrong count of numbers"},
      {"<part id='b'><use part='b'/></part><art id='a' size='1 1'><use part='b'/></art>",
       "test.xml:2: a part uses itself"},
      {"\n\n<art id=a/>", "test.xml:4: "},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { draw(mistake.first, 1, 1); }, ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
  }
  EXPECT_THAT([] { Sprite::named("no/such"); }, ThrowsMessage<std::runtime_error>(HasSubstr("no/such")));
}

TEST(Art, DownloadedPicturesAreDecodedOnlyIfSoundAndSmall) {
  const Image original{3, 1, {kRed, kBlue, {1, 2, 3, 4}}};
  const std::filesystem::path path = testing::TempDir() + fmt::format("art_test_{}.png", getpid());
  save_png(original, path);
  const std::string png = (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
  std::filesystem::remove(path);

  EXPECT_EQ(decode_image(png, 3), original);
  EXPECT_FALSE(decode_image(png, 2));
  EXPECT_FALSE(decode_image(png.substr(0, 40), 3));
  EXPECT_FALSE(decode_image("<html>Not found</html>", 3));
  EXPECT_EQ(Sprite::from_image(original).aspect(), 3);
  EXPECT_EQ(Sprite::from_image(original).rasterise(6, 2).pixels.front(), kRed);
}

}  // namespace
