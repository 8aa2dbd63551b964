// diner check: placeholder while the scene check is being written.
#include <cstdio>

#include "app/commands.h"

int RunCheck(int, char**) {
  return std::puts("check: not built yet"), 1;
}
