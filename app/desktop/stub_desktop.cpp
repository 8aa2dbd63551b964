// Placeholder until the desktop player lands.
#include <cstdio>

#include "app/commands.h"

int RunDesktop(int, char**) { return std::puts("the desktop player is not built yet; try: diner drive"), 1; }
