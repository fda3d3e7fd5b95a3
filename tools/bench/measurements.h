// Each of these plays one game in this process, from a save that it prepares in `folder`, and reports its figures.
#pragma once

#include <filesystem>

// The taps that lead from the town into a fight.
inline constexpr const char* kWayIntoBattle[] = {"STAGEBTN", "NextPageBTN", "STAGE_12", "StageGoBTN"};

// The window's pixels a unit for those that play in one, where not as the display allows.
void set_window_zoom(float zoom);
float window_zoom_asked();

// These two alone expect the late game's save to be there already, so that writing it does not count as launching.
void measure_in_window(const std::filesystem::path& folder);
void measure_stage_one(const std::filesystem::path& folder);
// From no save at all.
void measure_first_screens(const std::filesystem::path& folder);

void measure_windows(const std::filesystem::path& folder);
void measure_inventory(const std::filesystem::path& folder);
void measure_saving(const std::filesystem::path& folder);
void measure_long_fight(const std::filesystem::path& folder);
// The drawing alone of a fixed number of frames of the fight on stage 1, or of the late one, into memory at the zoom
// asked, on the game's own clock: the same build draws the very same frames each time, so that two builds can be
// compared by the work that they do (counted under a profiler) and not by a share of a busy machine's time.
void measure_stage_one_drawing(const std::filesystem::path& folder);
void measure_late_drawing(const std::filesystem::path& folder);
