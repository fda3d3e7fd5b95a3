// The forge's share of the item window: costs, chances, gem counts and the buttons that enhance and refine.
// The item window reports four events, in every mode, and leaves all forge nodes and K_ fields to these functions.
#pragma once

#include "equipment/forge_state.h"

struct EQUIP_INV_C;

// The item window has been opened: shows the panel of GSD::WINDOW_FLG_GL with its gem counts, or none.
void open_forge_panel();

// A slot tab has been pressed: forgets the chosen effect slot and the piece.
void reset_forge_panel();

// The detail panel has been cleared: blanks the costs and disables the buttons.
void clear_forge_panel();

// Row `row` of the open bag has been tapped; `piece` is null for an empty row. Ends in SetFunc.
void hand_to_forge_panel(int row, const EQUIP_INV_C* piece);

// A place of the bag's list past its last piece has been tapped. Ends in SetFunc(0, 0).
void hand_place_past_bag_to_forge_panel(int row);

// After the selected piece has been changed: redraws the bag and selects it again.
void refresh_forged_piece();

// Writes the gems and scrolls that the player owns.
void show_forge_stock();

namespace SET_KYOUKA_RENSEI_SCRIPT {

inline constexpr int kNoMaterial = 8;
inline constexpr int kNoPiece = -9999;

// Rebuilds the panel for a piece that is enhanced with material `elem` and whose base main stat is `kisovalue`.
void SetFunc(int elem, int kisovalue);

}  // namespace SET_KYOUKA_RENSEI_SCRIPT

namespace GSD {

// The gem counts at the top of the forge: all hidden, or one shown, numbered as enhancement (0) and the refining
// kinds. Any other number shows nothing and leaves the counts as they are.
void STONE_SHOW_OFF();
void STONE_SHOW_SCALE(int no);

// Shows (1) or hides (0) the refining controls: the effect lines, the slot buttons and the gem cost.
void RENSEI_SCALE(float scale);

}  // namespace GSD

namespace ContinueObject {

// Shows how many scrolls are put into the next rank-up.
void RANKUP_SET();

}  // namespace ContinueObject
