#include "equipment/forge_windows.h"

void ContinueObject::EQSWNDOPEN() {}
void ContinueObject::EQREWNDOPEN() {}
void lift_forge_covers() {}
