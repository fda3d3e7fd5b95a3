// The forge's share of the item window: costs, chances, gem counts and the buttons that enhance and refine.
// The item window reports four events, in every mode, and leaves all forge nodes and K_ fields to these functions.
#pragma once

#include <array>

#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"
#include "equipment/forge_state.h"

struct EQUIP_INV_C;

namespace GSD {

inline NodeRef KYOUKABTN_TR, KYOUKANOBTN_TR;  // the enhance button, and its disabled twin
inline NodeRef RENSEIBTN_TR, RENSEINOBTN_TR;  // the forge button of enchant, recast and mirror, and its twin
inline NodeRef K_MAT_IMG;                     // the picture of the material that enhances the piece
inline NodeRef K_MAT_NEED_V1, K_MAT_NEED_V2;  // what one try costs of it, and of Growth Gems
inline NodeRef RENSEI_M_IMG;                  // the picture of the open refining kind's gem
inline std::array<NodeRef, 3> RENSEI_SELECT_BTMIMG_ARRAY;  // the marks of the chosen effect slot
inline NodeRef RENSEISPACEOBJ;                             // the refining panel
inline NodeRef RDetailOpenBTNTransform;                    // the button that explains the open refining kind
// The refining panel's lines of the fixed effect and of effects 1 to 3.
inline NodeRef RENSEI_OP0_TEXT, RENSEI_OP1_TEXT, RENSEI_OP2_TEXT, RENSEI_OP3_TEXT;
inline const bool kForgeNodesKept = keep_initial_values(
    KYOUKABTN_TR, KYOUKANOBTN_TR, RENSEIBTN_TR, RENSEINOBTN_TR, K_MAT_IMG, K_MAT_NEED_V1, K_MAT_NEED_V2, RENSEI_M_IMG,
    RENSEI_SELECT_BTMIMG_ARRAY, RENSEI_OP0_TEXT, RENSEI_OP1_TEXT, RENSEI_OP2_TEXT, RENSEI_OP3_TEXT);

}  // namespace GSD

// Finds the forge's nodes in the item window.
void bind_forge_panel();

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
