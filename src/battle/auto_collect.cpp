#include "battle/auto_collect.h"

void show_auto_collect_switch() {}
