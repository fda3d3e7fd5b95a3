// The Ability window "MENUWND" with its three panels, and the window "STATUSSETWND" where Ability Points are spent.
// They are drawn when they open and after a press, never by themselves.
#pragma once

#include <string_view>

#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"

namespace ability_panel {
enum Mode : int { kStatus, kSkills, kRecords, kCount };
}

namespace GSD {

inline NodeRef MENUWND;        // the Ability window
inline NodeRef STATUSSETWND;   // the window of the five base stats
inline NodeRef STATUSPOINTGL;  // its count of unspent Ability Points

// Plays the tab sound and shows one ability_panel::Mode. Any other mode changes no panel.
void MENUWNDSCALER(int mode);

inline const bool kAbilityWindowKept = keep_initial_values(MENUWND, STATUSSETWND, STATUSPOINTGL);

}  // namespace GSD

namespace SET_PARAMETER_SCRIPT {

// Binds the labels; part of the start-up.
void STSET();

void STATUS_VALUE_SET();  // draws the status panel
void STATUS_AL_SET();     // draws the points put into each base stat
void SKILL_VALUE_SET();   // draws the skill panel

// Label the batch buttons of the base stats, and those of the skills.
void magsSet(std::string_view s);
void magsSetS(std::string_view s);

}  // namespace SET_PARAMETER_SCRIPT

// Labels the batch buttons for this batch mode, and the switch beside them.
void show_status_batch(int mode);
void show_skill_batch(int mode);

// Writes the unspent Ability Points and Skill Points wherever they are shown.
void show_unspent_points();
