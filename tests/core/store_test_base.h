// Gives a test of the save store a data directory of its own.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/save_store.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "support/temp_dir.h"

class StoreTestBase : public testing::Test {
 protected:
  StoreTestBase() {
    set_log_level(LogLevel::kWarning);
    start_afresh();
  }

  // Also serves in the middle of a test. The unload() makes the store forget the values it held
  // from the removed directory.
  void start_afresh() {
    std::filesystem::remove_all(dir);
    settings().data_dir = dir;
    XPlayerPrefs::unload();
  }

  std::string file_bytes() const { return read_file(file).value_or(""); }
  std::filesystem::path kept_copy(int number) const { return file.string() + ".kept-" + std::to_string(number); }

  // These three must stay in this order, since each path is built from the member above it.
  TempDir temp;
  std::filesystem::path dir = temp.path() / "data";
  std::filesystem::path file = dir / "xplayerprefs.sav";
};
