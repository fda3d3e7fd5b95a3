// What the code of a window or an actor needs of the engine, in one include.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/routine.h"
#include "engine/scene/tree.h"
