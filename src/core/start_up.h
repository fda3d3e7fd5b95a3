// The game's start, which runs once before the first frame of its scene (start_up.cpp).
#pragma once

// Reads the save into the game, family by family, with what follows from it: the base stats, the lists that the
// flags draw and the bonuses of what is equipped. The tables must be built first. This is the start's one list of
// loaders; whatever else reads a save as the start does calls it, so that the two cannot drift apart. The stages and
// the merchant's day are read later, when the scene is bound and when his window opens.
void load_player();
