// What the game's tables call the things that the art catalogue draws.
#pragma once

#include <map>
#include <string>

// By catalogue id. Builds the tables.
std::map<std::string, std::string> picture_names();
