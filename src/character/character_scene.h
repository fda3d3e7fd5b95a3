// What the start-up and other windows need of the hero's windows.
#pragma once

#include <array>

#include "engine/base/decimal.h"
#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/tree.h"

namespace GSD {

inline NodeRef CONGICON;      // the icon of the return bonus, active while one is on offer
inline Decimal CONG_EXP_ADD;  // the experience that it offers

inline const bool kCharacterSceneKept = keep_initial_values(CONGICON, CONG_EXP_ADD);

inline NodeRef ARTWND;                       // the artifacts
inline NodeRef CODEWND;                      // the gift code's entry
inline NodeRef CONGWND;                      // the daily login coins
inline NodeRef GENERATIONSWND;               // retirement
inline std::array<NodeRef, 2> GEN_WND_LIST;  // its explanation and its confirmation
inline NodeRef GEN_GET_ORVANE_TEXT;          // the confirmation's gems, "GetOrvaneStoneC"
inline Template HaneEffectAnim;              // the rays and feathers of a retirement
inline const bool kCharacterWindowsKept =
    keep_initial_values(ARTWND, CODEWND, CONGWND, GENERATIONSWND, GEN_WND_LIST, GEN_GET_ORVANE_TEXT, HaneEffectAnim);

}  // namespace GSD

// Finds the nodes of this folder's windows, which must still be active.
void bind_character_scene();

// Shows the icon that leads to this much experience.
void offer_return_bonus(Decimal experience);
