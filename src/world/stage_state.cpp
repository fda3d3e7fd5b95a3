/*
 * Turns the two current numbers into rows, number n being row n - 1; the 0 of the town makes at()
 * throw.
 */
#include "world/stage_state.h"

STAGE_C& current_normal_row() { return GSD::STAGE_LIST_GL.at(GSD::STAGE_NO_GL - 1); }

STAGE_C& current_special_row() { return GSD::STAGE_SP_LIST_GL.at(GSD::STAGE_SP_NO_GL - 1); }

area::Kind current_area_kind() {
  if (GSD::STAGE_SP_NO_GL == area::kNone) return area::kPlain;
  return static_cast<area::Kind>(current_special_row().TOKUSYU_FLG);
}

STAGE_C& NOW_STAGE_GET() {
  // Comes before the hidden switch, which a slate battle or special area must ignore.
  if (in_slate_battle() || in_special_area()) return current_special_row();
  if (GSD::STAGE_REV_FLG != 0) return GSD::STAGE_LIST_R_GL.at(GSD::STAGE_NO_GL - 1);
  return current_normal_row();
}
