// The counts of the eight currencies, wherever they are shown. Whoever changes one calls this afterwards.
#pragma once

#include <array>

#include "core/currency.h"
#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"

// One count label for each COST_CODE from grass to the orbs.
using CurrencyLabels = std::array<NodeRef, COST_CODE::kNothing>;

namespace GSD {

inline CurrencyLabels MATERIAL_TEXTGL;  // the HUD's bar, "MAINMAT/MMat00/Text" and on
inline const bool kHudCountsKept = keep_initial_values(MATERIAL_TEXTGL);

}  // namespace GSD

namespace SET_TRADE_SCRIPT {

inline CurrencyLabels TRADE_MAT_TEXT_LIST;  // the trade window's, "MaterialGroups/Mat00/Text" and on
inline CurrencyLabels PET_MAT_TEXT_LIST;    // the pet window's, "PMaterialGroups/Mat00/Text" and on
inline const bool kWindowCountsKept = keep_initial_values(TRADE_MAT_TEXT_LIST, PET_MAT_TEXT_LIST);

// Finds the labels of those three bars; the start-up calls it while every window is active.
void bind_currency_labels();

// Every currency bar: the HUD's, the trade and the pet window's, and those of the open windows.
void TRADE_MAT_SHOW_UPDATE();

// The HUD's alone, for changes made away from the trade and pet windows, as in battle.
void TRADE_MAT_SHOW_UPDATE_F();

}  // namespace SET_TRADE_SCRIPT
