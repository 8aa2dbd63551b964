// diner: the desktop player, and the headless driver, scene check and monkey.
#include <cstring>

#include "app/commands.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "drive") == 0) return RunDrive(argc - 1, argv + 1);
  if (argc > 1 && std::strcmp(argv[1], "check") == 0) return RunCheck(argc - 1, argv + 1);
  if (argc > 1 && std::strcmp(argv[1], "monkey") == 0) return RunMonkey(argc - 1, argv + 1);
  if (argc > 1 && std::strcmp(argv[1], "gallery") == 0) return RunGallery(argc - 1, argv + 1);
  return RunDesktop(argc, argv);
}
