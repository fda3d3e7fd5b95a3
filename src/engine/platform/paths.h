// Where the program finds what it ships with, whatever the working directory.
#pragma once

#include <filesystem>

inline namespace engine {

// The folder of the running program.
std::filesystem::path program_dir();

// assets/, as committed.
std::filesystem::path assets_dir();

// What the build made from assets/: shapes and sounds.
std::filesystem::path generated_dir();

}  // namespace engine
