// diner: the headless driver, scene check and monkey; any other command line (the window, the
// gallery) is the program diner-window beside this one, which alone maps SDL2 and curl.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/commands.h"

namespace {

/// Replaces this process with the window program next to it, passing the arguments on.
int RunWindow(char** argv) {
  std::string dir = ".";
  char self[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    self[n] = 0;
    dir.assign(self, std::string(self).rfind('/'));
  }
  std::string window = dir + "/diner-window";
  execv(window.c_str(), argv);
  std::fprintf(stderr, "diner: cannot start the window program %s: %s\n", window.c_str(),
               std::strerror(errno));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "drive") == 0) return RunDrive(argc - 1, argv + 1);
  if (argc > 1 && std::strcmp(argv[1], "check") == 0) return RunCheck(argc - 1, argv + 1);
  if (argc > 1 && std::strcmp(argv[1], "monkey") == 0) return RunMonkey(argc - 1, argv + 1);
  return RunWindow(argv);
}
