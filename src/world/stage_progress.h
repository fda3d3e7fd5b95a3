// What kills do to a stage: the field counter, the clear and its rewards, and the clears that open the Shrine.
#pragma once

#include <string>

namespace ContinueObject {

// One more field on the row being played. Saves nothing.
void STAGE_UP();

// The boss has fallen: marks the row, pays a first clear, and moves on to the next stage or back to town.
// The caller saves the stage lists and the player.
void STAGE_CLEARFUNC();

// Whether every special area that the Shrine asks for is cleared, and the message that names those that are not.
bool GODSTAGE_OK();
std::string GODSTAGE_STR();

}  // namespace ContinueObject
