#include "tour/exploration.h"

#include <sys/wait.h>
#include <unistd.h>

#include <deque>

#include "driver/driver.h"
#include "engine/base/text.h"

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

std::string describe(const std::vector<std::string>& way) {
  std::vector<std::string> names;
  for (const std::string& key : way) {
    const std::string place = key.substr(key.find('@') + 1);
    names.push_back(place.substr(place.rfind('/') + 1, place.find(' ') - place.rfind('/') - 1));
  }
  return names.empty() ? "the start" : join(names, " > ");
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

void send_state(Lines& lines, const ScreenState& state, const Json& where, Driver& game) {
  Json message = where;
  message["state"] = state.to_json();
  lines.send(message.dump());
  const std::string shot = lines.receive().value_or("");
  if (!shot.empty()) game.shot(shot);
}

void act(Driver& game, const std::string& action) {
  if (action != kEscape) return press(game, action);
  game.escape();
  settle(game);
}

// In the child: one game from the save. It tries the place's buttons for as long as their windows are open, even when
// a tap has changed what lies in them, such as a tab or a row picked; what the tap opened on top, Escape closes.
void play(const Visit& visit, const fs::path& data_dir, Lines& lines) {
  size_t trying = visit.next;
  std::vector<std::string> way = visit.way;
  try {
    Driver game({.data_dir = data_dir});
    game.wait_for_title();
    settle(game);
    for (const std::string& action : visit.actions) act(game, action);
    const ScreenState place = look_at_screen(game);
    if (visit.next == 0) send_state(lines, place, {{"at", -1}}, game);
    std::vector<std::string> done = visit.actions;
    ScreenState here = place;
    for (; trying < place.buttons.size(); ++trying) {
      const std::string& button = place.buttons[trying];
      if (std::ranges::find(here.buttons, button) == here.buttons.end()) {
        if (here.place() == place.place()) continue;  // gone from the place itself, as a sold row is
        return lines.send(Json{{"resume", trying}}.dump());
      }
      way = visit.way;
      way.push_back(button);
      act(game, button);
      done.push_back(button);
      const ScreenState after = look_at_screen(game);
      send_state(lines, after, {{"at", trying}, {"actions", done}, {"way", way}}, game);
      for (size_t n = here.windows.size(); n < after.windows.size() && !game.has_quit(); ++n) {
        act(game, kEscape);
        done.push_back(kEscape);
      }
      if (game.has_quit()) return lines.send(Json{{"resume", trying + 1}}.dump());
      here = look_at_screen(game);
      if (here.windows != place.windows) return lines.send(Json{{"resume", trying + 1}}.dump());
    }
    lines.send(Json{{"done", true}}.dump());
  } catch (const std::exception& error) {
    lines.send(Json{{"error", error.what()}, {"at", trying}, {"way", way}}.dump());
  }
}

class Explorer {
 public:
  Explorer(const Start& start, const fs::path& shots, const ExplorationLimits& limits)
      : start_(start), shots_(shots), limits_(limits), data_dir_(fs::temp_directory_path() / temp_name()) {}
  ~Explorer() {
    std::error_code ignored;
    fs::remove_all(data_dir_, ignored);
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
  std::string temp_name() const { return fmt::format("orvane-tour-{}-{}", start_.name, getpid()); }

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
        play(visit, data_dir_, lines);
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
        lines.send(take_in(ScreenState::from_json(message.at("state")), visit, message, visits));
      } else if (message.contains("resume")) {
        visits.push_front({visit.actions, visit.way, message.at("resume")});
        ended = true;
      } else if (message.contains("error")) {
        found_.errors.push_back({describe(message.at("way")), message.at("error")});
        visits.push_front({visit.actions, visit.way, static_cast<size_t>(message.at("at")) + 1});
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

  // Returns the screenshot to take, if any.
  std::string take_in(const ScreenState& state, const Visit& visit, const Json& where, std::deque<Visit>& visits) {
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
    if (!state.has_quit && places_.insert(state.place()).second) {
      ++found_.places;
      if (limits_.verbose) fmt::print("{}: {} [{}]\n", start_.name, describe(way), join(state.windows, " > "));
      if (tapped && places_.size() < limits_.places) visits.push_back({where.at("actions"), way, 0});
    }
    const std::string top = state.windows.empty() ? (tapped ? "" : "start") : state.windows.back();
    if (top.empty() || state.has_quit || !shot_.insert(top).second) return "";
    const std::string file = fmt::format("{}-{}.png", start_.name, top);
    found_.shots.push_back(file);
    return shots_ / file;
  }

  const Start& start_;
  fs::path shots_;
  ExplorationLimits limits_;
  fs::path data_dir_;
  Exploration found_;
  std::set<std::string> places_, problems_seen_, shot_;
};

}  // namespace

Exploration explore(const Start& start, const fs::path& shots, const ExplorationLimits& limits) {
  return Explorer(start, shots, limits).run();
}
