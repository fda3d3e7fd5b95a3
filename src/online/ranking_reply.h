// Reads the ranking's replies. They come from the server and hold other players' texts, so a row that does not read
// is passed over, and every text that is shown is made plain and one line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RankRow {
  std::string id;    // PNO
  std::string name;  // deciphered, as shown
  std::string level;
  int64_t value = 0;    // of the category
  int64_t seconds = 0;  // played
  std::string generation;
  std::string equipment;  // the six pieces, for the equipped-set window
};

// Nothing when the head lacks "OK". Rows stand in the reply's order. Every row is shown; the bound lies far above any
// ranking and only keeps a reply of tiny rows, as much as a reply can hold, from flooding the window.
inline constexpr size_t kMostRows = 10'000;
std::optional<std::vector<RankRow>> read_rank_list(std::string_view reply);

// "25h 01m 01s"
std::string play_time_text(int64_t seconds);

// The line about the player's own rank, or "" when there is none to show.
std::string own_rank_text(std::string_view reply, bool shown);
