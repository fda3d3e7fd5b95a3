// A stand-in that gives way to the real definition as soon as that exists.
#include "battle/auto_collect.h"

[[gnu::weak]] void show_auto_collect_switch() {}
