// The end of a slate maze: its reward is paid and listed.
#pragma once

namespace ContinueObject {

// Pays and shows the reward of the slate in use, so it must run before the slate battle's state is cleared.
void SLATE_REM_WND();

}  // namespace ContinueObject
