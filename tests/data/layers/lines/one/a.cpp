// Fine: its own line and the layers below.
#include "lines/one/a.h"
#include "restaurant/counter.h"
#include "core/state.h"
