// The two shared windows that only show text: the big one for tips and forge help, the small one for a line or two.
#pragma once

#include <string_view>

#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"

namespace GSD {
inline NodeRef BigWND_GL;  // the big window
inline NodeRef SmallWND;   // the small window

inline const bool kTextWindowsKept = keep_initial_values(BigWND_GL, SmallWND);

}  // namespace GSD

// Opens the big window on one of its texts, such as "TipsText_3" or "RenseiText_1", and hides the others.
void show_big_text(std::string_view name);

void show_small_text(std::string_view detail);
