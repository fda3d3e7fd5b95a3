// The one way in which every shop sells: test, pay, grant, save, refresh. Only the words of a refusal and the sound
// of a sale differ from seller to seller.
#pragma once

#include "economy/offer.h"
#include "engine/scene/node_ref.h"

// Whether the offer can be taken now. If not, the seller says why.
bool may_buy(const Offer& offer);

// Buys the offer unless it is refused, and then bounces `button` if there is one.
bool buy(const Offer& offer, NodeRef button = {});
