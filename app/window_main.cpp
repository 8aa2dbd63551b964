// diner-window: the desktop player and the screenshot gallery (started by diner for every
// command line that is not drive, check or monkey).
#include <cstring>

#include "app/commands.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "gallery") == 0) return RunGallery(argc - 1, argv + 1);
  return RunDesktop(argc, argv);
}
