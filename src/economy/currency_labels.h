// The counts of the eight currencies, wherever they are shown. Whoever changes one calls this afterwards.
#pragma once

namespace SET_TRADE_SCRIPT {

// Every currency bar: the HUD's and those of the windows.
void TRADE_MAT_SHOW_UPDATE();

// The HUD's alone, for changes in battle.
void TRADE_MAT_SHOW_UPDATE_F();

}  // namespace SET_TRADE_SCRIPT
