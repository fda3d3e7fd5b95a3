// The game server: where each of its endpoints lies, and what its replies may put on the screen.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/settings.h"

namespace GSD {

inline std::string server_url(std::string_view path) { return "https://" + settings().server_host + std::string(path); }

// The three that end in "=" take their first query value next.
inline std::string VGURL() { return server_url("/CHN/VERC/VGET.php"); }                         // the version check
inline std::string VSTRURL() { return server_url("/CHN/VERC/VSTR.php"); }                       // the version text
inline std::string GENURL() { return server_url("/CHN/TOVER/OvnTover_en.php"); }                // a save upload by hand
inline std::string GENURL2() { return server_url("/CHN/TOVER/OvnTover_chn_S.php"); }            // the background upload
inline std::string GENSEARCHURL() { return server_url("/CHN/TOVER/OvnToverGeten.php?elem="); }  // a save download
inline std::string PRANKURL() { return server_url("/CHN/RANK/PRankGet_en.php?pno="); }          // the player's own rank
inline std::string RANKGETURL() { return server_url("/CHN/RANK/RListGet_en.php?elem="); }       // a ranking list
inline std::string RANKINSUPURL() { return server_url("/CHN/RANK/RankRegist_en.php"); }         // the registration

inline const std::string& NOW_VER() { return settings().version; }  // this build's version
inline constexpr int OS_C_V = 0;                                    // the number of this client's own ranking list

}  // namespace GSD

// A value for a query: letters and digits stay as they are, everything else is percent-encoded.
std::string query_value(std::string_view text);

// Text that other players or the server wrote, made fit to show: valid UTF-8, without control characters but line
// ends, and at most `most` characters.
std::string others_text(std::string_view text, size_t most);
// The same for a text that stands on one line, as a name in a list: each line end becomes a blank.
std::string others_line(std::string_view text, size_t most);
