/*
 * Gives RANKINSERT an empty body, so calling it sends nothing.
 */
#include "online/ranking.h"

void RankScript::RANKINSERT() {}
