// The whole of the game's state to and from its save, family by family, as a start and a restore do it.
#pragma once

// What the game's start does with a save, from the tables on.
void load_everything();

// Everything the game keeps, as one write.
void save_everything();
