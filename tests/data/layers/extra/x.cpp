// Wrong: a folder the table does not know.
#include "core/state.h"
