// Wrong: one line includes another.
#include "lines/one/a.h"
