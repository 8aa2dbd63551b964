// Fine.
#include "core/state.h"
