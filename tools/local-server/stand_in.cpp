/*
 * Answers each request by its path, from files under one folder. An upload stores a save under its
 * code, and a download gives the same fields back in a fixed order while counting how often it was
 * fetched. A registration stores a player in one list's folder; the two ranking queries read that
 * whole folder again and sort it, so no ranking is held in memory. Codes, ids and list names pass
 * is_key() before a file is read or written under them.
 */
#include "local-server/stand_in.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/base/decimal.h"
#include "engine/base/number_format.h"
#include "engine/base/text.h"
#include "engine/platform/encoding.h"

namespace {

using Record = std::map<std::string, std::string>;

constexpr size_t kListLength = 50;
constexpr int kMostDownloads = 5;
constexpr size_t kLongestKey = 32;

// The fields of an upload, in the order in which a download gives them back.
constexpr std::array kReplyOrder = {"common",  "sslist", "invlist",   "petlist",   "arclist",      "artlist",
                                    "maplist", "eqlist", "slatelist", "eqcollist", "eqcolflglist", "flgmanage"};

// A code or an id names a file, so it may hold letters and digits only.
bool is_key(const std::string& text) {
  // An empty text fails, as does one of 33 characters. Slashes and dots are refused too, so a key
  // is a single name inside its folder and cannot lead out of it.
  return !text.empty() && text.size() <= kLongestKey && std::ranges::all_of(text, [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
}

std::string field(const ServerRequest& request, const std::string& name) {
  const auto found = request.fields.find(name);
  return found == request.fields.end() ? "" : found->second;
}

// One line a field, the value in hexadecimal.
void write_record(const std::filesystem::path& path, const Record& record) {
  std::filesystem::create_directories(path.parent_path());
  // The record goes to a draft beside the target and is renamed over it only after a successful
  // flush, so a failed write leaves the earlier record as it was. The inner block closes the file
  // before the rename.
  const std::filesystem::path draft = path.string() + ".new";
  {
    std::ofstream file(draft);
    // Hexadecimal keeps spaces and line breaks in a value from breaking the one-line form: a pname
    // of "Al" is written as "pname 416c".
    for (const auto& [name, value] : record) file << name << ' ' << hex_lower(value) << '\n';
    if (!file.flush()) throw std::runtime_error("cannot write " + draft.string());
  }
  std::filesystem::rename(draft, path);
}

std::optional<Record> read_record(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) return std::nullopt;
  Record record;
  std::string name, value;
  while (file >> name) {
    // Takes the rest of the line, which may be empty. Reading the value with >> would skip past an
    // empty one and take the next field's name for it.
    std::getline(file, value);
    record[name] = hex_decode(trim(value)).value_or("");
  }
  return record;
}

// A missing field or one that does not parse counts as 0, so a player's first registration starts
// from 0 updates and a new save from 0 downloads.
int64_t number(const Record& record, const std::string& name) {
  const auto found = record.find(name);
  if (found == record.end()) return 0;
  return Decimal::parse(found->second).value_or(0).to_long();
}

// The value that a category ranks by: gold, level, generation, or how often the player has registered.
int64_t ranked_value(const Record& entry, int category) {
  switch (category) {
    case 1: return number(entry, "plv");
    case 2: return number(entry, "pgen");
    case 3: return number(entry, "updates");
    default: return number(entry, "pgold");
  }
}

}  // namespace

StandIn::StandIn(std::filesystem::path folder) : folder_(std::move(folder)) {}

ServerReply StandIn::answer(const ServerRequest& request) {
  const std::string& path = request.path;
  if (path == "/CHN/VERC/VGET.php") return {"var;;;GET06"};
  if (path == "/CHN/VERC/VSTR.php") return {"Ver 1.0.0\nThe newest version. Thank you for playing!"};

  if (path == "/CHN/TOVER/OvnTover_en.php" || path == "/CHN/TOVER/OvnTover_chn_S.php") {
    const std::string code = field(request, "pidp");
    if (!is_key(code)) return {"NG"};
    Record record;
    // Only the listed fields are kept, and an absent one is stored empty. The record starts
    // without "downloads", so uploading again under the same code resets the count.
    for (const char* name : kReplyOrder) record[name] = field(request, name);
    write_record(folder_ / "saves" / code, record);
    return {"OK"};
  }

  if (path == "/CHN/TOVER/OvnToverGeten.php") {
    const std::string code = field(request, "elem");
    const std::filesystem::path file = folder_ / "saves" / code;
    // The path above is only put together; nothing is read from it unless the code passes
    // is_key().
    auto record = is_key(code) ? read_record(file) : std::nullopt;
    if (!record) return {"NG"};
    const int64_t downloads = number(*record, "downloads");
    // The count is that of earlier downloads, so 0 to 4 pass and the sixth request gets "NG2".
    if (downloads >= kMostDownloads) return {"NG2"};
    (*record)["downloads"] = std::to_string(downloads + 1);
    write_record(file, *record);
    std::string reply = "OK";
    // Every field adds its "#", even an empty one, so that each value keeps its place in the
    // reply.
    for (const char* name : kReplyOrder) reply += "#" + (*record)[name];
    return {reply};
  }

  // The requests from here on concern one ranking list. Without a "clfl" field that is list "0".
  const std::string list = field(request, "clfl").empty() ? "0" : field(request, "clfl");
  if (!is_key(list)) return {"NG"};
  const std::filesystem::path ranking = folder_ / "ranking" / list;

  if (path == "/CHN/RANK/RankRegist_en.php") {
    const std::string id = field(request, "pno");
    if (!is_key(id)) return {"NG"};
    // Read before the entry is replaced, because the count of updates must carry over; the other
    // fields come from the request alone. The count is set after they are copied, so a sent field
    // named "updates" has no effect.
    const Record earlier = read_record(ranking / id).value_or(Record());
    Record entry(request.fields.begin(), request.fields.end());
    entry["updates"] = std::to_string(number(earlier, "updates") + 1);
    write_record(ranking / id, entry);
    return {"OK"};
  }

  // Both lists rank every player of the list, best first.
  const int category = parse_int(field(request, "elem")).value_or(0);
  std::vector<Record> entries;
  if (std::filesystem::is_directory(ranking)) {
    for (const auto& file : std::filesystem::directory_iterator(ranking)) {
      if (auto entry = read_record(file.path())) entries.push_back(std::move(*entry));
    }
  }
  // Players with equal values stay in the order in which the directory gave them, which the file
  // system decides.
  std::ranges::stable_sort(entries, std::greater{}, [category](const Record& e) { return ranked_value(e, category); });

  if (path == "/CHN/RANK/RListGet_en.php") {
    std::string rows;
    for (size_t i = 0; i < std::min(entries.size(), kListLength); ++i) {
      const Record& e = entries[i];
      // The fourth number is the value ranked by, so for category 1 it repeats the level: a player
      // of level 12 has 12 in both places.
      rows += fmt::format("{},{},{},{},{},{}@{}#", e.at("pno"), e.at("pname"), number(e, "plv"),
                          ranked_value(e, category), number(e, "ptime"), number(e, "pgen"), e.at("peq"));
    }
    return {"OK$" + rows};
  }

  if (path == "/CHN/RANK/PRankGet_en.php") {
    const std::string id = field(request, "pno");
    const auto own = std::ranges::find_if(entries, [&](const Record& e) { return e.at("pno") == id; });
    if (own == entries.end()) return {"NG"};
    // The rank counts from 1: the entry at index 2 of 120 gives "3;120".
    return {fmt::format("{};{}", own - entries.begin() + 1, entries.size())};
  }

  return {"Not here.", 404};
}
