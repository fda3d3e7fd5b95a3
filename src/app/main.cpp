/*
 * Reads the command line into the shared settings, settles and locks the save directory, then
 * loads the first scene and runs it in a window. A failure on the way arrives in main as an
 * exception and becomes one line on stderr and exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/app/desktop_window.h"
#include "engine/platform/data_dir.h"
#include "engine/platform/settings.h"
#include "engine/scene/tree.h"

namespace {

int play(int argc, char** argv) {
  Settings& run = settings();
  CLI::App options("Orvane: fight your way out of a billion gold of debt.", "orvane");
  options.add_option("--data-dir", run.data_dir, "Where the save lives (default: orvane/ in the XDG data directory)")
      ->option_text("DIR");
  options.add_option("--server", run.server_host, "The game server, for ranking and save transfer")
      ->option_text("HOST[:PORT]");
  options.add_option("--ca-file", run.ca_file, "Certificates to trust besides the system's")
      ->check(CLI::ExistingFile)
      ->option_text("FILE");
  options.set_version_flag("--version", run.version);
  try {
    // Help and version requests also leave by exception and exit below; a real parse error passes
    // on to main.
    options.parse(argc, argv);
  } catch (const CLI::Success& asked) {
    return options.exit(asked);
  }

  if (run.data_dir.empty()) run.data_dir = default_data_dir();
  // Taken before the scene loads and held until the window is done.
  const DataDirLock lock(run.data_dir);
  load_scene("Boot");
  run_in_window("Orvane", "hero/portrait");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return play(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "orvane: {}\n", error.what());
    return 1;
  }
}
