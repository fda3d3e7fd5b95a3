// The rows of the shops' lists (the piece <shop-row>). A row fills itself whenever it comes into view: picture, name
// and description from its goods; price, stock and cover from the offer of its button "BuyBTN".
#pragma once

#include <string>
#include <string_view>

#include "economy/offer.h"
#include "engine/scene/component.h"

// What the button of goods that are sold once reads after the sale.
inline constexpr char kPurchased[] = "Purchased.";

// A button that sells something. Each shop's component makes the offer from its own fields.
class OfferButton : public Component {
 public:
  virtual Offer offer() const = 0;
};

// Brings every row that is in view up to date.
void refresh_shop_rows();

// Fills "ItemIcon" and "ItemDetail" of a row or a confirmation, for an item id or one of `goods`.
void show_goods_preview(NodeRef holder, std::string_view goods);

// Writes an amount in the colour that says whether it can be paid.
void show_price(NodeRef label, std::string_view text, bool affordable);

// The cost on a <level-up-button>. At the highest level the button says so, and the cost of -1 fades.
void show_level_cost(NodeRef label, int cost, int currency);
