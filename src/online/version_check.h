// Asks the server whether this version may still be played, and for the remote switches.
#pragma once

#include <string>

#include "engine/platform/settings.h"

namespace GSD {
// Where the check is sent. The orb shop asks there too.
inline std::string VGURL() { return "https://" + settings().server_host + "/CHN/VERC/VGET.php"; }
}  // namespace GSD

// Returns at once; the reply is acted on when it comes.
void start_version_check();
