// Damaged saves with a right checksum, read by the game's own loaders while the game runs.
#include <fmt/format.h>

#include <array>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <random>

#include "core/player_hero.h"
#include "core/save_families.h"
#include "core/save_key_table.h"
#include "core/save_model.h"
#include "driver/driver.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/files.h"
#include "monkey/apart.h"
#include "monkey/finger.h"
#include "monkey/game_state.h"
#include "monkey/mutator.h"
#include "monkey/rounds.h"
#include "monkey/save_rules.h"
#include "saves/prepared_save.h"
#include "saves/saved_file.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr size_t kHeaderBytes = 16;  // the two tags, the checksum and the length
constexpr int kPayloadsPerProcess = 1000;
constexpr int kRealStartEvery = 250;
constexpr int kTouchesAfterARealStart = 30;

fs::path starts_folder(const fs::path& folder) { return folder / "real-starts"; }

// The game started on a damaged save, and played a little.
std::string start_and_play(const fs::path& data_dir, uint64_t seed) {
  set_log_level(LogLevel::kError);
  Driver game({.data_dir = data_dir, .seed = seed});
  game.wait_for_title();
  std::string finding = Finger(game, seed, nullptr).play(kTouchesAfterARealStart);
  if (finding.empty()) game.quit();
  return finding;
}

// One save that the game made and what a mutation starts from.
struct Base {
  PreparedSave save;
  Json payload;
  std::vector<std::pair<std::string, std::string>> texts;  // the families' keys and their plain texts
};

Base make_base(std::string_view kind, const fs::path& folder) {
  Base base{prepared(kind), {}, {}};
  base.save.write(folder);
  const std::string image = read_file(folder / XPlayerPrefs::SaveFileName).value();
  base.payload = Json::parse(image.substr(kHeaderBytes));
  const SavedFile file(folder);
  for (int id = 0; id < family::kNeverSaved; ++id) {
    for (const SavedValue& row : save_family(static_cast<family::Id>(id)).values) {
      const std::string key(row.plain_key.empty() ? row.cipher_key : row.plain_key);
      if (!file.has(key) && !file.has(row.cipher_key)) continue;
      try {
        base.texts.emplace_back(key, file.text(key));
      } catch (const std::runtime_error&) {
        // a value that the prepared save leaves to its twin alone
      }
    }
  }
  return base;
}

std::string read_damaged_saves(const fs::path& folder, uint64_t seed, int64_t payloads) {
  set_log_level(LogLevel::kWarning);
  // The game logs every damaged value; a few thousand lines a process say nothing more.
  const fs::path game_dir = folder / "fuzz-game";
  std::vector<Base> bases;
  for (const char* kind : kSaveKinds) bases.push_back(make_base(kind, folder / "bases" / kind));
  fs::remove_all(game_dir);
  bases[1].save.write(game_dir);
  Driver game({.data_dir = game_dir, .seed = seed});
  game.wait_for_title();
  set_log_level(LogLevel::kError);
  Mutator mutate(seed);
  std::ofstream let_through(folder / "let-through", std::ios::app);
  for (int64_t n = 0; n < payloads; ++n) {
    const Base& base = bases[mutate.below(bases.size())];
    if (mutate.chance(0.5) && !base.texts.empty()) {
      PreparedSave save = base.save;
      for (size_t changes = 1 + mutate.below(3); changes > 0; --changes) {
        const auto& [key, text] = base.texts[mutate.below(base.texts.size())];
        save.set(key, mutate.text(text));
      }
      save.write(game_dir);
    } else {
      Json payload = base.payload;
      for (size_t changes = 1 + mutate.below(4); changes > 0; --changes) mutate.payload(payload);
      replace_file(game_dir / XPlayerPrefs::SaveFileName,
                   XPlayerPrefsSaveModel::file_image(payload.dump(-1, ' ', false, Json::error_handler_t::replace)));
    }
    try {
      XPlayerPrefs::unload();
      load_everything();
      game.frame();
      game.frame();
    } catch (const std::exception& error) {
      return fmt::format("payload {}: {}", n, error.what());
    }
    for (const fs::path& copy : kept_copies(game_dir)) fs::remove(copy);
    // Windows that were open stay as they were drawn from the save before, so touches must wait for a real start.
    if (n % kRealStartEvery == 0) copy_folder(game_dir, starts_folder(folder) / std::to_string(n));
    // What the loaders let through, the game writes back. It must load; a count below zero is told apart. Saving
    // takes longer than all the rest, so only some payloads are saved.
    if (n % 4 != 0) continue;
    save_everything();
    for (const std::string& broken : broken_rules(game_dir)) {
      const size_t is = broken.rfind(" is -");
      if (is == std::string::npos) return fmt::format("payload {}, once loaded and saved again: {}", n, broken);
      let_through << broken.substr(0, is) << "\n";
    }
  }
  game.quit();
  return "";
}

}  // namespace

bool payload_round(const RoundOptions& options, int64_t payloads) {
  fs::remove(options.folder / "let-through");
  fs::path failed;  // the data directory of the part that found something
  const std::optional<int64_t> done =
      run_in_parts(options, "payloads", "payloads", payloads, kPayloadsPerProcess, [&](uint64_t seed, int64_t count) {
        fs::remove_all(starts_folder(options.folder));
        Outcome outcome =
            run_apart([&] { return read_damaged_saves(options.folder, seed, count); }, options.folder / "fuzz-log");
        failed = options.folder / "fuzz-game";
        std::error_code none_made;
        for (const auto& start : fs::directory_iterator(starts_folder(options.folder), none_made)) {
          if (!outcome.ok()) break;
          outcome = run_apart([&] { return start_and_play(start.path(), seed); }, options.folder / "start-log");
          failed = start.path();
        }
        return outcome;
      });
  if (!done) {
    const fs::path kept = options.folder / "failed-payload";
    copy_folder(failed, kept);
    fmt::print("  the save being read is kept in {}; a start on it: monkey --replay {} --touches 20\n", kept.string(),
               kept.string());
    return false;
  }
  fmt::print("payloads: {} damaged saves read, nothing found\n", *done);
  std::map<std::string, int> counts;
  std::ifstream let_through(options.folder / "let-through");
  for (std::string line; std::getline(let_through, line);) ++counts[line];
  for (const auto& [what, count] : counts) fmt::print("  loaded below zero and saved so, {} times: {}\n", count, what);
  return true;
}
