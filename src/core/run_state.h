// How far this run of the game has come. Components that work every frame wait for these flags.
#pragma once

#include "engine/base/initial_values.h"

namespace GSD {

inline bool SETUP_FLG = false;      // the start-up has loaded the save and bound the scene
inline bool VERCHECKOKFLG = false;  // the title has gone and the sounds are bound
inline bool END_FLG = false;        // a blocked version is quitting: the guarded saves write nothing

inline const bool kRunStateKept = keep_initial_values(SETUP_FLG, VERCHECKOKFLG, END_FLG);

}  // namespace GSD
