#include "economy/material_tree.h"

void ContinueObject::WOODOBJ_SET() {}
