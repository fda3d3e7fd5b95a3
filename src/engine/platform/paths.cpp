/*
 * Resolves the link /proc/self/exe on first use, keeps its folder, and builds the other two paths
 * from it.
 */
#include "engine/platform/paths.h"

inline namespace engine {

std::filesystem::path program_dir() {
  static const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

std::filesystem::path assets_dir() { return program_dir() / "assets"; }

std::filesystem::path generated_dir() { return program_dir() / "generated"; }

}  // namespace engine
