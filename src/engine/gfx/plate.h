// The rounded, shaded rectangle that windows, buttons, rows and bars are drawn as.
#pragma once

#include "engine/art/image.h"
#include "engine/base/color.h"

inline namespace engine {

struct Plate {
  Color top{0, 0, 0, 0}, bottom{0, 0, 0, 0};
  Color border{0, 0, 0, 0};
  float border_width = 0;
  float radius = 0;
  float lip = 0;  // a darker strip along the bottom edge, which makes a button stand up

  bool visible() const { return top.a > 0 || bottom.a > 0 || border_width > 0; }
};

// `zoom` is pixels a unit.
Image draw_plate(const Plate& plate, int width, int height, float zoom);

// How many pixels at either end of a row differ from its middle. Between them each row is one colour, so a plate
// can be drawn from a picture of these ends and one column between them, that column stretched to fill the width.
int plate_ends(const Plate& plate, int width, int height, float zoom);

}  // namespace engine
