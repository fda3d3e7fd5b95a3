// The global ranking.
#pragma once

#include <string>

namespace GSD {
inline std::string GANDID = "STD";  // the distribution channel, as the ranking is told it
}  // namespace GSD

namespace RankScript {

// Sends the player's record in the background, once there is a player id.
void RANKINSERT();

}  // namespace RankScript
