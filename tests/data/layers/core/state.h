// Wrong: the bottom of the game includes a layer above it.
#include "restaurant/counter.h"
