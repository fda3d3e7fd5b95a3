// Poison, stun, slowness and curse. A hit only sets a count of ticks; the ailment begins at the next tick of
// PoisonStanScript, which comes once a second on a stage.
#pragma once

#include "engine/base/random.h"

// Rolls each ailment of a landed hit, whose special is a mob::Special, against the hero's resistance to it.
void inflict_ailments(int special, Random& random);

// What the plague of the mazes and islands does when its blow misses: the same ailments, for longer.
void inflict_lingering_plague(Random& random);
