#include "tour/exploration.h"

#include <sys/wait.h>
#include <unistd.h>

#include <deque>
#include <fstream>
#include <ranges>

#include "driver/driver.h"
#include "engine/base/text.h"
#include "engine/platform/settings.h"
#include "local-server/stand_in.h"
#include "loopback/loopback_server.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A place: the taps and Escapes that lead there from the start, the buttons that a reader would name for them, and
// the first of its buttons still to try.
struct Visit {
  std::vector<std::string> actions;
  std::vector<std::string> way;
  size_t next = 0;
};

constexpr const char* kEscape = "Escape";
// Where no window is open, time is worth trying too: on a stage it brings kills, chests and falls.
constexpr const char* kWait = "Wait";
constexpr double kWaitSeconds = 30;

std::string describe(const std::vector<std::string>& way) {
  std::vector<std::string> names;
  for (const std::string& key : way) {
    const std::string place = key.substr(key.find('@') + 1);
    names.push_back(place.substr(place.rfind('/') + 1, place.find(' ') - place.rfind('/') - 1));
  }
  return names.empty() ? "the start" : join(names, " > ");
}

std::string temp_name(const Start& start, const char* what) {
  return fmt::format("orvane-tour-{}-{}-{}", getpid(), start.name, what);
}

class Lines {
 public:
  Lines(int read_from, int write_to) : in_(fdopen(read_from, "r")), out_(fdopen(write_to, "w")) {}
  ~Lines() {
    std::fclose(in_);
    std::fclose(out_);
  }

  void send(const std::string& line) {
    std::fputs((line + "\n").c_str(), out_);
    std::fflush(out_);
  }

  std::optional<std::string> receive() {
    std::string line;
    for (int c; (c = std::fgetc(in_)) != EOF;) {
      if (c == '\n') return line;
      line += static_cast<char>(c);
    }
    return std::nullopt;
  }

 private:
  FILE* in_;
  FILE* out_;
};

// One step of a start's way.
void follow(Driver& game, const std::string& step) {
  if (step.starts_with("wait ")) return game.wait(std::stod(step.substr(5)));
  if (step == "sync") return game.sync();
  if (!game.can_tap(step)) return;
  game.tap(step);
  settle(game);
}

void act(Driver& game, const std::string& action) {
  if (action == kWait) return game.wait(kWaitSeconds);
  if (action != kEscape) return press(game, action);
  game.escape();
  settle(game);
}

// The buttons, and time where no window is open.
std::vector<std::string> tries(const ScreenState& state) {
  std::vector<std::string> all = state.buttons;
  if (state.windows.empty() && !state.has_quit) all.push_back(kWait);
  return all;
}

// In a window, each button twice over: what the first round switched on, such as an option, the second finds.
std::vector<std::string> rounds(const ScreenState& state) {
  std::vector<std::string> all = tries(state);
  if (!state.windows.empty()) all.insert(all.end(), state.buttons.begin(), state.buttons.end());
  return all;
}

// In the child: one game from the save.
class Game {
 public:
  Game(const Start& start, const Visit& visit, const fs::path& data_dir, Lines& lines)
      : start_(start),
        visit_(visit),
        game_({.data_dir = data_dir}),
        lines_(lines),
        done_(visit.actions),
        way_(visit.way) {}

  // It tries the place's buttons for as long as the place's windows are open, even when a tap has changed what lies
  // in them, such as a tab or a row picked. What a tap opened on top, Escape closes. When a tap in a window shows
  // buttons that the place lacks, as picking a row shows what can be done with it, those are tried next: a chest and
  // a potion offer the same buttons, which do different things. A new place is left to its own turn.
  void play() {
    game_.wait_for_title();
    settle(game_);
    // What the way passes through is seen once, in the first game.
    const bool first = visit_.actions.empty() && visit_.next == 0;
    for (const std::string& step : start_.lead) {
      follow(game_, step);
      answered();
      if (first) report(look_at_screen(game_), {{"at", -1}, {"lead", true}});
    }
    for (const std::string& action : visit_.actions) act_here(action);
    place_ = here_ = look_at_screen(game_);
    if (visit_.next == 0) report(place_, {{"at", -1}});
    replayed_ = true;
    const std::vector<std::string> buttons = rounds(place_);
    for (trying_ = visit_.next; trying_ < buttons.size(); ++trying_) {
      const std::string button = buttons[trying_];
      if (!has(here_, button)) {
        if (here_.place() == place_.place()) continue;  // gone from the place itself, as a sold row is
        return resume(trying_);
      }
      if (!tap_and_return({button})) return resume(trying_ + 1);
      if (novel_ || place_.windows.empty()) continue;
      const std::vector<std::string> shown = here_.buttons;
      for (const std::string& more : shown) {
        if (has(place_, more) || !has(here_, more)) continue;
        if (!tap_and_return({button, more})) return resume(trying_ + 1);
      }
    }
    lines_.send(Json{{"done", true}}.dump());
  }

  void fail(const std::string& error) {
    // A replay that fails would fail again.
    const int at = replayed_ ? static_cast<int>(trying_) : -1;
    lines_.send(Json{{"error", error}, {"at", at}, {"way", way_}}.dump());
  }

 private:
  static bool has(const ScreenState& state, const std::string& button) {
    const std::vector<std::string> all = tries(state);
    return std::ranges::find(all, button) != all.end();
  }

  void act_here(const std::string& action) {
    act(game_, action);
    answered();
  }

  // A served game's replies come in real time: each game waits for them, so that it sees what the one before saw.
  void answered() {
    if (start_.served && !game_.has_quit()) game_.sync();
  }

  // Whether the place's windows are open again after it.
  bool tap_and_return(const std::vector<std::string>& taps) {
    way_ = visit_.way;
    way_.insert(way_.end(), taps.begin(), taps.end());
    act_here(taps.back());
    done_.push_back(taps.back());
    const ScreenState after = look_at_screen(game_);
    report(after, {{"at", trying_}, {"actions", done_}, {"way", way_}});
    for (size_t n = here_.windows.size(); n < after.windows.size() && !game_.has_quit(); ++n) {
      act_here(kEscape);
      done_.push_back(kEscape);
    }
    if (game_.has_quit()) return false;
    here_ = look_at_screen(game_);
    return here_.windows == place_.windows;
  }

  // The explorer answers whether the place is new, and where to put a screenshot of it.
  void report(const ScreenState& state, Json message) {
    message["state"] = state.to_json();
    lines_.send(message.dump());
    const Json answer = Json::parse(lines_.receive().value_or("{}"));
    novel_ = answer.value("new", false);
    if (answer.contains("shot")) game_.shot(answer.at("shot").get<std::string>());
  }

  void resume(size_t at) { lines_.send(Json{{"resume", at}}.dump()); }

  const Start& start_;
  const Visit& visit_;
  Driver game_;
  Lines& lines_;
  std::vector<std::string> done_, way_;
  ScreenState place_, here_;
  size_t trying_ = 0;
  bool novel_ = false, replayed_ = false;
};

// The game server's stand-in, for the life of one game. Its records stay in `folder` from game to game.
class StandInServer {
 public:
  StandInServer(const fs::path& folder, const std::map<std::string, std::string>& replies)
      : stand_in_((fs::create_directories(folder), folder)),
        replies_(replies),
        server_([this](const ServerRequest& request) {
          const auto reply = replies_.find(request.path);
          return reply == replies_.end() ? stand_in_.answer(request) : ServerReply{reply->second};
        }) {
    setenv("no_proxy", "127.0.0.1", 1);
    settings().server_host = server_.host();
    settings().ca_file = folder / "server.pem";
    server_.write_certificate(settings().ca_file);
  }

 private:
  StandIn stand_in_;
  std::map<std::string, std::string> replies_;
  LoopbackServer server_;
};

void play(const Start& start, const Visit& visit, const fs::path& data_dir, Lines& lines) {
  std::optional<Game> game;
  try {
    // Never stopped: stopping it would wait out the game's connections to it, while the child leaves by _exit, which
    // closes its socket at once.
    static std::optional<StandInServer> server;
    if (start.served)
      server.emplace(data_dir.parent_path() / (data_dir.filename().string() + "-server"), start.replies);
    game.emplace(start, visit, data_dir, lines);
    game->play();
  } catch (const std::exception& error) {
    if (game) return game->fail(error.what());
    lines.send(Json{{"error", error.what()}, {"at", -1}, {"way", visit.way}}.dump());
  }
}

class Explorer {
 public:
  Explorer(const Start& start, const fs::path& shots, const ExplorationLimits& limits)
      : start_(start),
        shots_(shots),
        limits_(limits),
        data_dir_(fs::temp_directory_path() / temp_name(start, "data")) {}
  ~Explorer() {
    std::error_code ignored;
    fs::remove_all(data_dir_, ignored);
    fs::remove_all(data_dir_.string() + "-server", ignored);
  }

  Exploration run() {
    std::deque<Visit> visits{{}};
    while (!visits.empty()) {
      const Visit visit = visits.front();
      visits.pop_front();
      run_game(visit, visits);
    }
    return std::move(found_);
  }

 private:
  void run_game(const Visit& visit, std::deque<Visit>& visits) {
    fs::remove_all(data_dir_);
    fs::create_directories(data_dir_);
    start_.write_save(data_dir_);
    ++found_.games;

    int to_child[2], from_child[2];
    if (pipe(to_child) != 0 || pipe(from_child) != 0) throw std::runtime_error("cannot make a pipe");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a game");
    if (child == 0) {
      close(to_child[1]);
      close(from_child[0]);
      {
        Lines lines(to_child[0], from_child[1]);
        play(start_, visit, data_dir_, lines);
      }
      _exit(0);
    }
    close(to_child[0]);
    close(from_child[1]);
    Lines lines(from_child[0], to_child[1]);
    size_t trying = visit.next;
    bool ended = false;
    while (const std::optional<std::string> line = lines.receive()) {
      const Json message = Json::parse(*line);
      if (message.contains("state")) {
        const int at = message.at("at");
        if (at >= 0) trying = static_cast<size_t>(at) + 1;
        lines.send(take_in(ScreenState::from_json(message.at("state")), visit, message, visits).dump());
      } else if (message.contains("resume")) {
        visits.push_front({visit.actions, visit.way, message.at("resume")});
        ended = true;
      } else if (message.contains("error")) {
        found_.errors.push_back({describe(message.at("way")), message.at("error")});
        const int at = message.at("at");
        if (at >= 0) visits.push_front({visit.actions, visit.way, static_cast<size_t>(at) + 1});
        ended = true;
      } else {
        ended = true;
      }
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!ended) {
      found_.errors.push_back({describe(visit.way), fmt::format("the game ended abruptly (status {})", status)});
      visits.push_front({visit.actions, visit.way, trying + 1});
    }
  }

  // Whether the place is new, and where the screenshot goes if one is wanted.
  Json take_in(const ScreenState& state, const Visit& visit, const Json& where, std::deque<Visit>& visits) {
    const bool tapped = where.at("at") >= 0;
    const std::vector<std::string> way = tapped ? where.at("way").get<std::vector<std::string>>() : visit.way;
    if (tapped) ++found_.taps;
    found_.windows.insert(state.windows.begin(), state.windows.end());
    found_.handlers.insert(state.handlers.begin(), state.handlers.end());
    for (const Json& problem : state.problems) {
      const std::string what =
          fmt::format("{}: {}", problem.at("path").get<std::string>(), problem.at("problem").get<std::string>());
      if (problems_seen_.insert(what).second) found_.problems.push_back({describe(way), what});
    }
    Json answer = Json::object();
    const bool on_the_way = where.contains("lead");  // nothing to explore from there
    if (!on_the_way && !tapped && !start_.lead.empty() && !based_) {
      based_on_ = state.windows;
      based_ = true;
    }
    const bool within = std::ranges::equal(based_on_, state.windows | std::views::take(based_on_.size()));
    if (!state.has_quit && !on_the_way && places_.insert(state.place()).second) {
      answer["new"] = true;
      ++found_.places;
      if (limits_.verbose) fmt::print("{}: {} [{}]\n", start_.name, describe(way), join(state.windows, " > "));
      const size_t most = start_.places > 0 ? start_.places : limits_.places;
      if (tapped && within && places_.size() < most) visits.push_back({where.at("actions"), way, 0});
    }
    const std::string top = state.windows.empty() ? (tapped ? "" : "start") : state.windows.back();
    if (top.empty() || state.has_quit || !shot_.insert(top).second) return answer;
    const std::string file = fmt::format("{}-{}.png", start_.name, top);
    found_.shots.push_back(file);
    answer["shot"] = shots_ / file;
    return answer;
  }

  const Start& start_;
  fs::path shots_;
  ExplorationLimits limits_;
  fs::path data_dir_;
  Exploration found_;
  std::set<std::string> places_, problems_seen_, shot_;
  // For a start with a way, the windows open where it ends, which the search stays on top of.
  std::vector<std::string> based_on_;
  bool based_ = false;
};

Json findings_json(const std::vector<Finding>& findings) {
  Json list = Json::array();
  for (const Finding& finding : findings) list.push_back({finding.where, finding.what});
  return list;
}

std::vector<Finding> findings_from(const Json& list) {
  std::vector<Finding> findings;
  for (const Json& each : list) findings.push_back({each.at(0), each.at(1)});
  return findings;
}

Json to_json(const Exploration& found) {
  return {{"windows", found.windows},
          {"handlers", found.handlers},
          {"problems", findings_json(found.problems)},
          {"errors", findings_json(found.errors)},
          {"shots", found.shots},
          {"places", found.places},
          {"games", found.games},
          {"taps", found.taps}};
}

Exploration from_json(const Json& json) {
  return {json.at("windows"),
          json.at("handlers"),
          findings_from(json.at("problems")),
          findings_from(json.at("errors")),
          json.at("shots"),
          json.at("places"),
          json.at("games"),
          json.at("taps")};
}

}  // namespace

Exploration explore(const Start& start, const fs::path& shots, const ExplorationLimits& limits) {
  return Explorer(start, shots, limits).run();
}

std::vector<Exploration> explore_each(const std::vector<Start>& starts, const fs::path& shots,
                                      const ExplorationLimits& limits, int jobs) {
  std::vector<Exploration> found(starts.size());
  std::map<pid_t, size_t> running;
  std::vector<fs::path> results;
  for (const Start& start : starts) results.push_back(fs::temp_directory_path() / temp_name(start, "found.json"));
  const auto result_of = [&](size_t n) { return results[n]; };
  const auto finish_one = [&] {
    int status = 0;
    const pid_t done = wait(&status);
    const size_t n = running.at(done);
    running.erase(done);
    std::ifstream result(result_of(n));
    if (status != 0 || !result) throw std::runtime_error("the tour from " + starts[n].name + " failed");
    found[n] = from_json(Json::parse(result));
    result.close();
    fs::remove(result_of(n));
  };
  for (size_t n = 0; n < starts.size(); ++n) {
    if (std::ssize(running) >= std::max(jobs, 1)) finish_one();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a tour");
    if (child == 0) {
      int status = 0;
      try {
        std::ofstream(result_of(n)) << to_json(explore(starts[n], shots, limits)).dump();
      } catch (const std::exception& error) {
        fmt::print(stderr, "tour from {}: {}\n", starts[n].name, error.what());
        status = 1;
      }
      std::fflush(nullptr);
      _exit(status);
    }
    running[child] = n;
  }
  while (!running.empty()) finish_one();
  return found;
}
