// build/make-save fresh|middle|maxed DIR [KEY=VALUE...]: writes a prepared save to start playing from.
#include <fmt/format.h>

#include "engine/base/text.h"
#include "saves/prepared_save.h"

int main(int argc, char** argv) try {
  // With fewer than two arguments the kind stays empty, so a missing folder ends in the usage
  // message as well.
  const std::string kind = argc >= 3 ? argv[1] : "";
  if (kind != "fresh" && kind != "middle" && kind != "maxed") {
    throw std::runtime_error("usage: make-save fresh|middle|maxed DIR [KEY=VALUE...]");
  }
  PreparedSave save = kind == "maxed" ? maxed_game() : kind == "middle" ? middle_game() : PreparedSave();
  // The pairs start after the kind and the folder. They are set on top of the prepared save,
  // before it is written.
  for (int i = 3; i < argc; ++i) {
    const std::vector<std::string> pair = split(argv[i], '=');
    save.set(pair.front(), pair.back());
  }
  save.write(argv[2]);
} catch (const std::exception& error) {
  fmt::print(stderr, "make-save: {}\n", error.what());
  return 1;
}
