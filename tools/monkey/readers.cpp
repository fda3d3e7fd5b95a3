// Replies of the game server, taken from the stand-in server and damaged, fed to the game's readers of them. A
// transfer record that a reader accepts is applied and saved, and the save must be sound.
#include <fmt/format.h>

#include <fstream>
#include <random>

#include "driver/driver.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "local-server/stand_in.h"
#include "monkey/apart.h"
#include "monkey/game_state.h"
#include "monkey/mutator.h"
#include "monkey/rounds.h"
#include "monkey/save_rules.h"
#include "online/game_server.h"
#include "online/ranking_form.h"
#include "online/ranking_reply.h"
#include "online/transfer_record.h"
#include "online/version_check.h"
#include "saves/prepared_save.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRepliesPerProcess = 2000;

ServerRequest request(std::string path, FormFields fields) {
  ServerRequest asked{.method = "POST", .path = std::move(path)};
  for (auto& [name, value] : fields) asked.fields[name] = std::move(value);
  return asked;
}

// Whole replies of every kind, as the stand-in server gives them for the game as it stands.
std::vector<std::string> whole_replies(const fs::path& folder) {
  // The transfer and the ranking entry are sent in first, so that the requests below ask for
  // things the server has been given. The transfer is asked for under the same number that it was
  // uploaded with.
  StandIn server(folder);
  FormFields upload = transfer_form();
  upload.emplace_back("pidp", "SP123456789");
  server.answer(request("/CHN/TOVER/OvnTover_en.php", upload));
  server.answer(request("/CHN/RANK/RankRegist_en.php", rank_registration_form()));
  const FormFields registered = rank_registration_form();
  // A map, to look up single fields of the form by name.
  std::map<std::string, std::string> form(registered.begin(), registered.end());
  // The order matters: read_damaged_replies checks the first four by their index, as transfer
  // record, rank list, own rank and version reply. The last one is put together here and not asked
  // of the server.
  std::vector<std::string> replies = {
      server.answer(request("/CHN/TOVER/OvnToverGeten.php", {{"elem", "SP123456789"}})).body,
      server.answer(request("/CHN/RANK/RListGet_en.php", {{"elem", "0"}, {"clfl", form["clfl"]}})).body,
      server.answer(request("/CHN/RANK/PRankGet_en.php", {{"pno", form["pno"]}, {"clfl", form["clfl"]}})).body,
      server.answer(request("/CHN/VERC/VGET.php", {})).body,
      server.answer(request("/CHN/VERC/VSTR.php", {})).body,
      "var;" + settings().version + ";XX9XX;GET06"};
  return replies;
}

// Returns an empty string when nothing was found. The game is not reset between replies, so a
// finding may rest on records applied before it; the seed and the count bring back the same order.
std::string read_damaged_replies(const fs::path& folder, uint64_t seed, int64_t count) {
  set_log_level(LogLevel::kWarning);
  const fs::path game_dir = folder / "readers-game";
  fs::remove_all(game_dir);
  fs::remove_all(folder / "stand-in");
  // Odd seeds start from the maxed save and even ones from the middle save, so the parts of a
  // round vary.
  prepared(seed % 2 ? "maxed" : "middle").write(game_dir);
  Driver game({.data_dir = game_dir, .seed = seed});
  game.wait_for_title();
  // Only after the title, since the forms are filled from the running game.
  const std::vector<std::string> whole = whole_replies(folder / "stand-in");
  // Damage means something only where the whole replies read.
  if (!read_transfer_record(whole[0]) || !read_rank_list(whole[1]) || own_rank_text(whole[2], true).empty() ||
      !read_version_reply(whole[3], settings().version).counts)
    return "the stand-in server's replies do not read: " + join(whole, " | ").substr(0, 2000);
  // Warnings are shown up to here, while the replies are whole; from here on only errors are
  // logged.
  set_log_level(LogLevel::kError);
  Mutator mutate(seed);
  int64_t applied = 0;
  for (int64_t n = 0; n < count; ++n) {
    std::string reply = whole[mutate.below(whole.size())];
    // One reply in ten has a second one joined to it, perhaps the same one again, before one to
    // four changes are made on top of each other.
    if (mutate.chance(0.1)) reply += whole[mutate.below(whole.size())];
    for (size_t changes = 1 + mutate.below(4); changes > 0; --changes) reply = mutate.text(reply);
    // Each reader gets the reply whatever kind it came from. The results of the first three are
    // dropped: for them only an exception counts as a finding.
    try {
      (void)read_rank_list(reply);
      (void)own_rank_text(reply, mutate.chance(0.5));
      (void)read_version_reply(reply, settings().version);
      std::optional<TransferRecord> record = read_transfer_record(reply);
      // A refused record is an ordinary outcome. Nothing was applied, so the save and the check
      // below are skipped.
      if (!record) continue;
      apply_transfer_record(std::move(*record));
      ++applied;
      // Written out at once, so that the check below sees what this record did and the report
      // names the right reply.
      save_everything();
      game.frame();
    } catch (const std::exception& error) {
      return fmt::format("reply {}: {}", n, error.what());
    }
    if (std::string problems = save_problems(game_dir); !problems.empty()) {
      // Keeps the damaged text itself, which the report gives only by its number.
      replace_file(folder / "accepted-reply", reply);
      return fmt::format("reply {}, a transfer record that was accepted, applied and saved: {}", n, problems);
    }
  }
  // Each part adds a line of its own, as its count would be lost with its process. A part that
  // finds something returns before this.
  std::ofstream(folder / "records-applied", std::ios::app) << applied << "\n";
  game.quit();
  return "";
}

}  // namespace

bool reader_round(const RoundOptions& options, int64_t replies) {
  // The parts append to this file, so a count left from an earlier run would be added to the
  // total.
  fs::remove(options.folder / "records-applied");
  const std::optional<int64_t> done =
      run_in_parts(options, "readers", "replies", replies, kRepliesPerProcess, [&](uint64_t seed, int64_t count) {
        // The returned text carries the finding out of the separate process.
        return run_apart([&] { return read_damaged_replies(options.folder, seed, count); },
                         options.folder / "readers-log");
      });
  if (!done) return false;
  fmt::print("readers: {} damaged server replies read, {} transfer records among them applied, nothing found\n", *done,
             sum_of_counts(options.folder / "records-applied"));
  return true;
}
