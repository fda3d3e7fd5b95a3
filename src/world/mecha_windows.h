// The windows of the two Mecha on 3F: the material machine ("MATCHANGEWND") and the juicer ("FLUITSWND").
// Each fills itself when it is opened, so an opener only has to open the template.
#pragma once

#include "engine/base/initial_values.h"

namespace GSD {

inline int PUSH_MAT_ELEM = 0;  // the MAT_KIND that the machine is given
inline int RECV_MAT_ELEM = 0;  // the one it gives back

inline const bool kMechaWindowsKept = keep_initial_values(PUSH_MAT_ELEM, RECV_MAT_ELEM);

}  // namespace GSD

namespace ContinueObject {

// Shows the two chosen materials in the open machine window.
void MACHINE_SHOW_SET();

}  // namespace ContinueObject
