#include "core/run_state.h"
