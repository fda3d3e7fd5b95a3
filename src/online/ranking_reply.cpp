/*
 * Parses the ranking's text replies into rows and display lines. read_rank_list cuts the reply at
 * "$" and then at "#", and read_row takes each piece apart into a RankRow or rejects it.
 * own_rank_text reads a separate, shorter reply cut at ";". Nothing here keeps state between
 * calls.
 */
#include "online/ranking_reply.h"

#include <fmt/format.h>

#include <limits>

#include "core/save_codecs.h"
#include "engine/base/number_format.h"
#include "engine/base/text.h"
#include "online/game_server.h"

namespace {

constexpr size_t kShortestCipher = 3;
constexpr size_t kWhole = std::numeric_limits<size_t>::max();  // the texts of a row are shown as long as they come
constexpr size_t kLongestId = 32;
constexpr size_t kFields = 6;

std::optional<RankRow> read_row(std::string_view row) {
  const size_t at = row.find('@');
  // The comma list ends at the first "@"; the equipment text behind it is kept uncut, so its own
  // commas do not count as fields.
  if (at == row.npos) return std::nullopt;
  const std::vector<std::string> fields = split(row.substr(0, at), ',');
  if (fields.size() < kFields) return std::nullopt;
  const auto value = parse_long(fields[3]);
  const auto seconds = parse_long(fields[4]);
  if (!value || !seconds) return std::nullopt;
  // A name too short to be a cipher is shown as "error" and the row stays, unlike a bad number,
  // which drops the row.
  const std::string name =
      fields[1].size() >= kShortestCipher ? EncryptScript::DecStrRank(fields[1]) : std::string("error");
  return RankRow{.id = others_text(fields[0], kLongestId),
                 .name = others_line(name, kWhole),
                 .level = others_line(fields[2], kWhole),
                 .value = *value,
                 .seconds = *seconds,
                 .generation = others_line(fields[5], kWhole),
                 .equipment = std::string(row.substr(at + 1))};
}

}  // namespace

// An accepted head with no "$" gives an empty list, not nullopt, so a caller can tell an empty
// ranking from a refused reply.
std::optional<std::vector<RankRow>> read_rank_list(std::string_view reply) {
  const std::vector<std::string> parts = split(reply, '$');
  if (!contains(parts[0], "OK")) return std::nullopt;
  std::vector<RankRow> rows;
  if (parts.size() < 2) return rows;
  const std::vector<std::string> pieces = split(parts[1], '#');
  // Whatever follows the last "#" is no row.
  for (size_t i = 0; i + 1 < pieces.size() && rows.size() < kMostRows; ++i) {
    if (auto row = read_row(pieces[i])) rows.push_back(std::move(*row));
  }
  return rows;
}

std::string play_time_text(int64_t s) { return fmt::format("{:02}h {:02}m {:02}s", s / 3600, (s / 60) % 60, s % 60); }

// The rank comes first and the number of players second: "5;120" reads "Among 120 players, your
// Rank is 5 .".
std::string own_rank_text(std::string_view reply, bool shown) {
  if (!shown || contains(reply, "NG")) return "";
  const std::vector<std::string> parts = split(reply, ';');
  if (parts.size() < 2 || contains(parts[0], "<br")) return "";
  return "Among " + others_line(trim(parts[1]), kWhole) + " players, your Rank is " +
         others_line(trim(parts[0]), kWhole) + " .";
}
