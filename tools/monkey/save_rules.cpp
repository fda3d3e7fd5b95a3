/*
 * Reads a data directory's save through SavedFile and turns whatever is wrong with it into lines
 * of text. The values are read in separate guarded checks, so one that cannot be read costs a line
 * while the checks after it still run. Only a save that does not load at all ends the list early.
 * save_problems joins these lines with one for each kept copy, so an empty result means that
 * neither source had anything to tell.
 */
#include "monkey/save_rules.h"

#include <fmt/format.h>

#include <functional>

#include "engine/base/text.h"
#include "saves/saved_file.h"

namespace {

void expect_not_below_zero(std::vector<std::string>& broken, const std::string& what, int64_t value) {
  if (value < 0) broken.push_back(fmt::format("{} is {}", what, value));
}

// A value that cannot be read at all is a broken rule too.
void check(std::vector<std::string>& broken, const std::string& what, const std::function<void()>& rule) {
  // A rule reports in two ways that end in the same list: it appends lines itself, or it throws.
  // Lines appended before a throw stay.
  try {
    rule();
  } catch (const std::exception& error) {
    broken.push_back(fmt::format("{}: {}", what, error.what()));
  }
}

}  // namespace

std::vector<std::string> broken_rules(const std::filesystem::path& data_dir) {
  std::vector<std::string> broken;
  // Optional, so that the loading can fail inside the try while the file lives on for the checks
  // below.
  std::optional<SavedFile> file;
  try {
    file.emplace(data_dir);
  } catch (const std::exception& error) {
    return {fmt::format("the save does not load: {}", error.what())};
  }
  for (size_t kind = 0; kind < save_key::kMaterials.size(); ++kind) {
    const std::string key = save_key::kMaterials[kind];
    check(broken, key, [&] { expect_not_below_zero(broken, key, file->material(static_cast<int>(kind))); });
  }
  for (const char* key : {"PL_ORBK", "PL_ORVANE", "PL_STATUSPOINT", "PL_SKILLPOINT", "PL_EQINVSIZE"})
    check(broken, key, [&] { expect_not_below_zero(broken, key, file->number(key)); });
  check(broken, "the supplies", [&] {
    for (const CONSUME_INV_C& stack : file->supplies())
      expect_not_below_zero(broken, "a stack of " + stack.ID, stack.COUNTv);
  });
  check(broken, "the other items", [&] {
    for (const ITEM_INV_C& stack : file->other_items())
      expect_not_below_zero(broken, "a stack of " + stack.IDs, stack.COUNTv);
  });
  // The results of these four are dropped, because the reading itself is the test: the rule is
  // broken only if it throws.
  check(broken, "the bags", [&] { file->bags(); });
  check(broken, "the storage", [&] { file->storage(); });
  check(broken, "the pets", [&] { file->pets(); });
  check(broken, "the slates", [&] { file->slates(); });
  return broken;
}

std::vector<std::filesystem::path> kept_copies(const std::filesystem::path& data_dir) {
  std::vector<std::filesystem::path> copies;
  // With the error code, a directory that cannot be opened gives an empty loop instead of an
  // exception.
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(data_dir, missing)) {
    if (entry.path().filename().string().find(".kept-") != std::string::npos) copies.push_back(entry.path());
  }
  return copies;
}

std::string save_problems(const std::filesystem::path& data_dir) {
  std::vector<std::string> lines = broken_rules(data_dir);
  for (const auto& copy : kept_copies(data_dir))
    lines.push_back(fmt::format("the game found its own save damaged and kept {}", copy.filename().string()));
  return join(lines, "\n");
}
