// Asks the server, once a launch, whether this version may still be played, and for the remote switches.
#pragma once

#include <string_view>

#include "engine/base/initial_values.h"
#include "online/game_server.h"

namespace GSD {
inline int SHOPTOKUSYU = 0;  // 1 while the server offers the orb shop's special tab

inline const bool kVersionCheckKept = keep_initial_values(SHOPTOKUSYU);

}  // namespace GSD

// What a reply of the version check says. Only a reply that holds "var" and has three parts counts.
struct VersionVerdict {
  bool counts = false;
  bool blocked = false;       // the running version is among those of part 2
  bool clears_block = false;  // "XX9XX": forget the stored block
  bool special_tab = false;   // "GET06"
};

VersionVerdict read_version_reply(std::string_view reply, std::string_view version);

// Returns at once; the reply is acted on when it comes, whenever that is.
void start_version_check();
