// The windows of the merchant and the shops that other parts of the game show, hide or write to.
// The rooms and Mecha upstairs open theirs from markup: on-tap="RenoScript::WND_OPEN" with RENO_ELEM and RENO_EVENT_NO.
#pragma once

#include <string>

#include "economy/price_table.h"
#include "economy/tab_lists.h"
#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"

namespace GSD {

inline NodeRef TRADEWND1;  // the exchange's menu
inline NodeRef TRADEWND2;  // the trade window
inline NodeRef COINT;      // its label of the login coins
inline NodeRef SHOPWND;    // the orb shop
inline NodeRef PASSYWND;   // the merchant's window

// The row of the Wish Gem exchange that is being confirmed; "" and -1 once it is given up.
inline std::string WISHITEMID;  // its item
inline int WISHITEMVALUE = 0;   // its price in Wish Gems
inline int WISHITEMCOUNT = 0;   // how many it gives
inline const bool kWishChoiceKept = keep_initial_values(WISHITEMID, WISHITEMVALUE, WISHITEMCOUNT);

inline TabLists TRADE_TAB_GL;  // the trade window's lists under their tabs
inline int KOUKAN_MAG = 10;    // how many lots a bulk button of the gem trade buys: 10 or 100
inline const bool kTradeWindowKept = keep_initial_values(TRADE_TAB_GL, KOUKAN_MAG);

// The orb-shop purchase that waits for its confirmation.
struct SHOP_BUFF_C {
  std::string ITEMID;    // the goods; empty when there is none
  int VALUE = kNoPrice;  // the price in orbs
  int COUNT = 0;

  void V_RESET() { *this = {"", kNoPrice, COUNT}; }
};
inline SHOP_BUFF_C SBUFF_C;
inline const bool kShopPurchaseKept = keep_initial_values(SBUFF_C);

inline const bool kEconomySceneKept = keep_initial_values(TRADEWND1, TRADEWND2, COINT, SHOPWND, PASSYWND);

inline NodeRef MTWINDOW_GL;   // the material tree
inline NodeRef PASSYURIMONO;  // the merchant's goods panel
inline NodeRef PASSYOYA;      // the parent of its rows
inline const bool kEconomyWindowsKept = keep_initial_values(MTWINDOW_GL, PASSYURIMONO, PASSYOYA);

}  // namespace GSD

namespace ContinueObject {

// Brings the orb shop's rows and its orb count up to date.
void SHOPLIMITCHECK();

}  // namespace ContinueObject

namespace SET_TRADE_SCRIPT {

// Finds the trade window's lists and its coin label.
void STSET();

}  // namespace SET_TRADE_SCRIPT

void bind_merchant_window();

inline void bind_economy_scene() {
  SET_TRADE_SCRIPT::STSET();
  bind_merchant_window();
}
