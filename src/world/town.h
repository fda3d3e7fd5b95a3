// The town: nine floors, one on screen at a time. A floor is a backdrop, made when it is entered,
// and a group of buttons (assets/world/town.xml) that is switched on with it.
#pragma once

#include <array>

#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"
#include "ui/text_table.h"

namespace town {

// The floor numbers that the floor buttons carry. Floor 0 shows the ground floor without any of its buttons.
enum Floor : int {
  kBareGround = 0,
  kGround = 1,
  kUpstairs,
  kCellar,
  kGate,
  kHarbour,
  kAttic,
  kCove,
  kRuins,
  kWishingHill
};

// Where MACHIRE puts the player.
enum Arrival : int { kAtHome = 0, kAtRuins = 1 };

}  // namespace town

namespace GSD {

inline NodeRef FIELDBASE_GL;  // holds the floor's backdrop

// The button groups.
inline NodeRef FIELDBTN_GL;        // 1F
inline NodeRef FIELDBTN2F_GL;      // 2F
inline NodeRef FIELDBTNB1F_GL;     // the cellar
inline NodeRef FIELDBTN3F_GL;      // 3F
inline NodeRef FIELDOTHERBTN_GL;   // the gate
inline NodeRef FIELDOTHERBTN2_GL;  // the harbour
inline NodeRef FIELDOTHERBTN3_GL;  // the cove
inline NodeRef FIELDOTHERBTN4_GL;  // the ruins
inline NodeRef FIELDOTHERBTN5_GL;  // the wishing hill

inline const bool kTownKept =
    keep_initial_values(FIELDBASE_GL, FIELDBTN_GL, FIELDBTN2F_GL, FIELDBTNB1F_GL, FIELDBTN3F_GL, FIELDOTHERBTN_GL,
                        FIELDOTHERBTN2_GL, FIELDOTHERBTN3_GL, FIELDOTHERBTN4_GL, FIELDOTHERBTN5_GL);

inline NodeRef MONBANWND;  // the gatekeeper's window
inline NodeRef TIPSWND;    // the idler's window
// What the idler says when he is disturbed.
inline constexpr std::array OssanDetail{
    TEXT_C::ContinueObject_43, TEXT_C::ContinueObject_44, TEXT_C::ContinueObject_45, TEXT_C::ContinueObject_46,
    TEXT_C::ContinueObject_47, TEXT_C::ContinueObject_48, TEXT_C::ContinueObject_49, TEXT_C::ContinueObject_50,
    TEXT_C::ContinueObject_51, TEXT_C::ContinueObject_52, TEXT_C::ContinueObject_53, TEXT_C::ContinueObject_54,
    TEXT_C::ContinueObject_55, TEXT_C::ContinueObject_56, TEXT_C::ContinueObject_57, TEXT_C::ContinueObject_58,
    TEXT_C::ContinueObject_59, TEXT_C::ContinueObject_60};
inline const bool kTownWindowsKept = keep_initial_values(MONBANWND, TIPSWND);

}  // namespace GSD

namespace ContinueObject {

// Switches the nine button groups off.
void BUTTONFALSE();

// Rebuilds the town after a stage, on the floor that `elem` (a town::Arrival) names, and cures the hero's ailments.
void MACHIRE(int elem);

// Once the cellar's floor is broken, shows the hole in place of the crack.
void ANA_CHECK();

}  // namespace ContinueObject

// Shows the rooms and Mecha that have been built on 3F, which must be the floor on screen.
void ONOFFCHECK();

// Once the toll is paid, shows the maze in place of the gatekeeper. The gate must be the floor on screen.
void open_gate_if_paid();

// The cellar's catch-up of tree energy on the seconds counted since the last point. Tells whether the energy
// reached its limit, the one case that is saved at once; below it the gain waits for the next save of its family.
bool catch_up_tree_energy(int& seconds, int& energy);

void bind_town();
