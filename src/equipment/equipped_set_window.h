// The window "EQUIPALLWND": the six pieces that the hero wears, or that a ranked player does. A tap on a row opens
// that piece's details.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"
#include "equipment/equipment_piece.h"

namespace GSD {

inline NodeRef EQUIPALLWND;    // the window
inline NodeRef EQUIP_PLPRATE;  // its plate "PLAYERPRATE" for a ranked player's name
inline int EQALL_FLG = 0;      // 0 while it shows the hero's set, 1 for a ranked player's

// The lines of the details window "EQDETAILWND": name, main stat, fixed effect, effects 1 to 3, description.
inline std::array<NodeRef, 7> eg_ItemText;
// The pictures of the six slots' pieces, by EQ_SLOT.
inline std::array<NodeRef, eq_slot::kCount> EQALL_RL_IMGLIST;

inline const bool kEquippedSetWindowKept =
    keep_initial_values(EQUIPALLWND, EQUIP_PLPRATE, EQALL_FLG, eg_ItemText, EQALL_RL_IMGLIST);

inline NodeRef EQDETAILWND;  // one piece's details
inline const bool kPieceDetailKept = keep_initial_values(EQDETAILWND);

}  // namespace GSD

namespace SET_INVENTRY_SCRIPT {

// Fills the window with the hero's set.
void EQ_ALL_SETS();

// Fills it with a ranked player's, from the ranking's text. What does not parse is an empty slot.
void EQ_ALL_SET_RANK(std::string_view rankstring);

}  // namespace SET_INVENTRY_SCRIPT

// Opens the window on a ranked player's set, with the player's name on its plate.
void show_ranked_set(std::string_view player_name, std::string_view rankstring);

// The lines of the details window "EQDETAILWND", which the merchant words in his own way.
struct PieceDetails {
  std::string stat;
  std::string fixed_effect;
  std::array<std::string, EQUIP_INV_C::kEffectSlots> effects;
  std::string speed;  // follows the description
};

void show_piece_details(const EQUIP_INV_C& piece, const PieceDetails& details);

// A line about a negative value loses its plus signs.
std::string without_plus_if(bool negative, const std::string& line);

void bind_equipped_set_window();
