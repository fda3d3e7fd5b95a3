#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/art/catalogue.h"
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
