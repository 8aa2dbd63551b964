// diner monkey: placeholder while the monkey is being written.
#include <cstdio>

#include "app/commands.h"

int RunMonkey(int, char**) {
  return std::puts("monkey: not built yet"), 1;
}
