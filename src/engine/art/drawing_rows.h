// A drawing's markup in pieces, each shape knowing the rows that it may touch, so that a band of a large picture hands
// the SVG loader only the shapes that reach it. The loader goes over every row of a band for every shape in it, even
// one that lies wholly elsewhere, which is most of the time that a large drawing takes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline namespace engine {

class DrawingRows {
 public:
  // Reads markup as the catalogue writes it. Whatever it cannot place is kept in every band.
  explicit DrawingRows(std::string_view drawing);

  // The markup, in order, less the shapes that lie wholly above `top` or below `bottom` (in the drawing's units, y
  // down), and the groups that hold none but those. Whatever else there is (a gradient) is always kept.
  std::string within(float top, float bottom) const;

  // Where to cut a picture of the drawing, `scale` pixels a unit across and down, into `count` bands (at least one
  // row each) that take about as long to draw: the loader's time goes mostly with the width of the shapes that each
  // row crosses. From 0 to the picture's height.
  std::vector<int> even_cuts(int count, int pixel_width, int pixel_height, float x_scale, float y_scale) const;

 private:
  struct Piece {
    std::string_view markup;
    float top, bottom;  // of what it may touch: everything for what is neither a shape nor a group
    float left = 0, right = 0;
    size_t end = 0;  // of a group, the piece after its end
    bool shape = false;
  };

  std::vector<Piece> pieces_;
};

}  // namespace engine
