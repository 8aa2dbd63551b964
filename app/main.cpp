// diner: the headless driver, scene check and monkey; any other command line (the window, the
// gallery) is the program diner-window beside this one, which alone maps SDL2 and curl.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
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

/// Ends a headless command. Its sessions have closed their stores and files by now; what is left
/// (the class registry, the key and scene tables) goes with the process instead of being freed
/// piece by piece, a twentieth of a driver start. Sanitized builds exit normally for the leak check.
int Finish(int rc) {
#if !defined(__SANITIZE_ADDRESS__)
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(rc);
#endif
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "drive") == 0) return Finish(RunDrive(argc - 1, argv + 1));
  if (argc > 1 && std::strcmp(argv[1], "check") == 0) return Finish(RunCheck(argc - 1, argv + 1));
  if (argc > 1 && std::strcmp(argv[1], "monkey") == 0) return Finish(RunMonkey(argc - 1, argv + 1));
  return RunWindow(argv);
}
