#include "online/version_check.h"

void start_version_check() {}
