// The rules that all shops share: what is limited, which prices climb, whether an offer can be taken, and the
// exchange of payment for goods. Nothing here shows anything.
#pragma once

#include <optional>
#include <string_view>

#include "economy/offer.h"
#include "engine/base/random.h"

namespace GSD {
inline constexpr int WISHLBCLIM = 50;  // most Orvane Badges from the Wish Gem exchange
inline constexpr int IKLBCLIM = 40;    // most Orvane Badges from the foreign merchant
}  // namespace GSD

inline constexpr int kMerchantsMightMark = 12;  // PLAYER_C::MERCH of its owner
inline constexpr int kGemsPerPack = 100;
inline constexpr int kStoragePlacesPerPurchase = 5;

// How much of limited goods the player has taken, and how much a seller hands out in all.
struct Quota {
  int taken = 0;
  int most = 0;
};

// Nothing for goods that this seller has without end.
std::optional<Quota> quota_of(const Offer& offer);
bool is_sold_out(const Offer& offer);

// Whether the row's cover hides its button. The foreign merchant sells the Gold Pickexe without a limit, but covers
// it for as long as the player owns one.
bool is_covered(const Offer& offer);

// The price of the next bag place, spawn acceleration or badge, kNoPrice after the last; of other goods, `listed`.
int current_price(std::string_view goods, int listed);

bool can_pay(const Offer& offer);

enum class Refusal { kNone, kSoldOut, kNoRoom, kTooPoor };

// Of several reasons, the one that this seller thinks of first.
Refusal refusal_of(const Offer& offer);

// Takes the price, hands over the goods, and saves both in one write. Only for an offer that is not refused.
// The lottery's pet is left waiting in GSD::PBC_GL.
void settle(const Offer& offer, Random& random);

// Whether a chest from the orb shop comes with a second one. Other goods never do, and take no draw.
bool wins_second_chest(std::string_view goods, Random& random);
