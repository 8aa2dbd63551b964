// Fine: a lower layer and itself.
#include "core/state.h"
#include "engine/engine.h"
#include <vector>
