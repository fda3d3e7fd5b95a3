// What must hold of every save file that the game writes, however it was played.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A line for each rule that the data directory's save breaks: it does not load, a value and its twin differ, or a
// count that the rules keep at zero or more is below zero. Empty when all hold.
std::vector<std::string> broken_rules(const std::filesystem::path& data_dir);

// The copies that the game keeps of a save that it found damaged.
std::vector<std::filesystem::path> kept_copies(const std::filesystem::path& data_dir);

// "" when the save is sound and the game has kept no damaged copy; else all that is wrong, a line each.
std::string save_problems(const std::filesystem::path& data_dir);
