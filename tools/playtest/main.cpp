// build/playtest: plays the game by commands on standard input, and answers each with one line of JSON.
// docs/playtest.md describes the commands.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "engine/base/number_format.h"
#include "engine/base/text.h"
#include "engine/platform/settings.h"
#include "engine/ui/widgets.h"

namespace {

using Json = nlohmann::ordered_json;

// The button's own text, or else all that is written on it.
std::string label_of(NodeRef node) {
  // Goes down the tree: a node with a Label gives its text, and any other node gives what its
  // children give. Children that are inactive or not shown add nothing, nor does anything below
  // them.
  if (const Label* label = node->try_get<Label>()) return label->text();
  std::vector<std::string> parts;
  for (const NodeRef child : node->children()) {
    std::string part = child->active() && child->shown() ? label_of(child) : "";
    // A child named "Text" with something written on it wins over the parts gathered so far and
    // ends the search. An empty one is passed over.
    if (child->name() == "Text" && !part.empty()) return part;
    if (!part.empty()) parts.push_back(std::move(part));
  }
  return join(parts, " ");
}

void describe_screen(Json& answer) {
  const Screen screen;
  // Both start as empty arrays, so a screen without texts or buttons answers with [] and not with
  // a missing field.
  answer["texts"] = answer["buttons"] = Json::array();
  for (const NodeRef label : screen.labels()) {
    const Rect area = screen.text_area(label);
    answer["texts"].push_back({{"path", label->path()},
                               {"text", label->text()},
                               {"area", {area.left, area.bottom, area.right, area.top}},
                               {"size", label->get<Label>().block().size}});
  }
  // The id given here is what the tap command takes after a '#', which tells apart buttons that
  // share a path.
  for (const NodeRef button : screen.buttons()) {
    const Button::Wiring& wiring = *button->get<Button>().wiring;
    std::vector<std::string> handlers;
    for (const Button::Handler& handler : wiring.handlers) handlers.push_back(handler.name);
    answer["buttons"].push_back({{"id", button.id()},
                                 {"path", button->path()},
                                 {"label", label_of(button)},
                                 {"handlers", handlers},
                                 {"fields", wiring.fields}});
  }
}

void audit(Json& answer) {
  answer["problems"] = Json::array();
  for (const auto& [path, problem] : Screen().audit())
    answer["problems"].push_back({{"path", path}, {"problem", problem}});
}

// "#17" taps the button with id 17, and any other target goes to the driver as it is written. The
// buttons are listed anew for each tap, so an id from an earlier screen fails if its button is no
// longer listed. Ids are compared as text, so "#017" does not match 17.
void tap(Driver& driver, const std::string& target) {
  if (!target.starts_with('#')) return driver.tap(target);
  for (const NodeRef button : Screen().buttons()) {
    if (std::to_string(button.id()) == target.substr(1)) return driver.tap(button);
  }
  throw std::runtime_error("button " + target + " is missing, hidden or covered");
}

double seconds_in(const std::string& text) {
  const std::optional<double> seconds = parse_double(text);
  if (!seconds || *seconds < 0) throw std::runtime_error("\"" + text + "\" is not a number of seconds");
  return *seconds;
}

// Runs one command and always gives an answer: an exception from the command becomes an answer
// with "ok" false, and the session goes on with the next line.
Json run(Driver& driver, const std::string& line) {
  // Splits at the first blank, so "type hello world" gives "type" and "hello world". For "quit"
  // the blank is put at the end of the line, and the second min keeps substr within it, which
  // gives an empty argument instead of an exception.
  const size_t blank = std::min(line.find(' '), line.size());
  const std::string argument = line.substr(std::min(blank + 1, line.size()));
  Json answer = {{"ok", true}};
  // The map is built anew for each line, as its functions refer to this call's argument and
  // answer. Only the one that is looked up runs.
  const std::map<std::string, std::function<void()>> commands = {
      {"wait", [&] { driver.wait(seconds_in(argument)); }},
      {"sync", [&] { driver.sync(); }},
      {"screen", [&] { describe_screen(answer); }},
      {"text", [&] { answer["text"] = driver.text(argument); }},
      {"tap", [&] { tap(driver, argument); }},
      {"type", [&] { driver.type(argument); }},
      {"escape", [&] { driver.escape(); }},
      {"minimise", [&] { driver.set_minimised(true); }},
      {"restore", [&] { driver.set_minimised(false); }},
      {"shot", [&] { driver.shot(argument); }},
      {"audit", [&] { audit(answer); }},
      {"quit", [&] { driver.quit(); }},
  };
  try {
    const auto command = commands.find(line.substr(0, blank));
    if (command == commands.end()) throw std::runtime_error("unknown command \"" + line.substr(0, blank) + "\"");
    command->second();
  } catch (const std::exception& error) {
    // A fresh answer, so nothing that the command wrote before it failed is sent.
    return {{"ok", false}, {"error", error.what()}};
  }
  return answer;
}

int play(int argc, char** argv) {
  DriverOptions chosen;
  std::string clock = kDefaultClock, size = "640x1136";
  CLI::App options("Plays Orvane without a window, by commands on standard input.", "playtest");
  options.add_option("--data-dir", chosen.data_dir, "Where the save lives")->required();
  options.add_option("--seed", chosen.seed, "Of the random source");
  options.add_option("--clock", clock, "When the virtual clock starts")->capture_default_str();
  // This option and --ca-file write straight into the settings, which are thus filled in before
  // the Driver is made.
  options.add_option("--server", settings().server_host, "The game server, as HOST:PORT");
  options.add_option("--ca-file", settings().ca_file, "Certificates to trust besides the system's")
      ->check(CLI::ExistingFile);
  options.add_option("--size", size, "Of a screenshot")->capture_default_str();
  try {
    // A request for help arrives as CLI::Success, and exit prints the text and gives 0. Other
    // parse errors pass on to main, which prints them and returns 1.
    options.parse(argc, argv);
  } catch (const CLI::Success& asked) {
    return options.exit(asked);
  }
  const std::optional<UtcTime> start = parse_utc(clock);
  if (!start) throw std::runtime_error(fmt::format("--clock is written like {}", kDefaultClock));
  chosen.clock = *start;
  // Both numbers must be read: "640x1136" gives 2, while "640" gives 1 and is refused. Each number
  // is read from at most four characters.
  if (std::sscanf(size.c_str(), "%4dx%4d", &chosen.width, &chosen.height) != 2 || chosen.width < 1 ||
      chosen.height < 1) {
    throw std::runtime_error("--size is written like 640x1136");
  }

  Driver driver(chosen);
  // has_quit is asked first, so that after a quit command the loop ends without waiting for
  // another line.
  for (std::string line; !driver.has_quit() && std::getline(std::cin, line);) {
    // Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw outside the
    // reach of run. The endl flushes, so a program that waits for the answer through a pipe gets
    // it at once.
    std::cout << run(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  // The end of the input comes here too, without a quit command.
  driver.quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return play(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
  }
}
