// Explores the game from one save, breadth-first, by touch alone. Each game runs in a child process, because one
// process holds one game: it starts from the save, replays the taps that lead to a place, then tries every button
// there in turn, coming back by Escape. When Escape does not bring it back, the next child starts over.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tour/screen_state.h"

struct Start {
  std::string name;  // also the first part of each screenshot's name
  // Fills an empty data directory; doing nothing is a first start.
  std::function<void(const std::filesystem::path&)> write_save;
  // A way to a window that is too deep for the search: taps by path, and "wait SECONDS". A tap on a button that is not
  // there is left out, so that a step can be tried again and again until it works. From where the way ends, the search
  // goes only on top of the windows that are open there, through `places` places at most (0: as many as any start).
  std::vector<std::string> lead = {};
  size_t places = 0;
  // Whether each game talks to a stand-in of the game server on this machine rather than playing offline, and the
  // stand-in's answers by path that these replace.
  bool served = false;
  std::map<std::string, std::string> replies = {};
};

struct Finding {
  std::string where;  // the taps that led there
  std::string what;
};

struct Exploration {
  std::set<std::string> windows, handlers;
  std::vector<Finding> problems;  // each audit problem once, where it was first seen
  std::vector<Finding> errors;    // exceptions, and taps that did not do the same twice
  std::vector<std::string> shots;
  size_t places = 0, games = 0, taps = 0;
};

struct ExplorationLimits {
  size_t places = 600;   // explored from one start
  bool verbose = false;  // prints each new place and the way to it
};

// Writes a screenshot of each window the first time it is on top, as START-WINDOW.png in `shots`.
Exploration explore(const Start& start, const std::filesystem::path& shots, const ExplorationLimits& limits = {});

// The same for several starts, `jobs` of them at a time, each in a process of its own. In the order of the starts.
std::vector<Exploration> explore_each(const std::vector<Start>& starts, const std::filesystem::path& shots,
                                      const ExplorationLimits& limits, int jobs);
