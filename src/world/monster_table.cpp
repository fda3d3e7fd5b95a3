/*
 * Empties the shared monster list GSD::MOBDIC when MOBGET is called.
 */
#include "world/monster_table.h"

void STAGE_Static::MOBGET() { GSD::MOBDIC.clear(); }
