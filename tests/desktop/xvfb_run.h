// Runs a window command under `xvfb-run -a`, again when it lost the race for a display.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace desktop_test {

/// Runs `command` (which writes its output to `log`) and returns its status. Several xvfb-run -a
/// started at once can pick the same display number: one server then fails to start, or the
/// player finds its display gone. Either is tried again, up to three more times.
inline int RunUnderXvfb(const std::string& command, const std::filesystem::path& log) {
  auto lostTheDisplay = [&] {
    std::ifstream in(log, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    return s.find("Xvfb failed to start") != std::string::npos ||
           s.find("no display to open a window on") != std::string::npos;
  };
  int rc = std::system(command.c_str());
  for (int tries = 0; rc != 0 && tries < 3 && lostTheDisplay(); ++tries) rc = std::system(command.c_str());
  return rc;
}

}  // namespace desktop_test
