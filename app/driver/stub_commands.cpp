// Placeholder until the driver lands.
#include <cstdio>

#include "app/commands.h"

// Each command prints its notice, then the comma operator returns 1 as failure.
int RunDrive(int, char**) { return std::puts("drive: not built yet"), 1; }
int RunCheck(int, char**) { return std::puts("check: not built yet"), 1; }
int RunMonkey(int, char**) { return std::puts("monkey: not built yet"), 1; }
