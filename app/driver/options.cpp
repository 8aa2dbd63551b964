// Command-line options shared by drive, check and monkey.
#include "app/driver/options.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace driver {

// Pairs are added to `out` as they are read, so those before a bad argument stay there, and a
// repeated option keeps its last value.
bool ParseOptions(int argc, char** argv, const std::set<std::string>& known,
                  std::map<std::string, std::string>& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a.rfind("--", 0) != 0 || !known.count(a.substr(2))) {
      error = "unknown option \"" + a + "\"";
      return false;
    }
    if (i + 1 >= argc) {
      error = a + " needs a value";
      return false;
    }
    // The next argument is taken whatever it looks like, and `++i` steps over it so the loop does
    // not read it as a name.
    out[a.substr(2)] = argv[++i];
  }
  return true;
}

bool NumberOption(const std::map<std::string, std::string>& opts, const std::string& name, uint64_t& out) {
  auto it = opts.find(name);
  // An absent option is no error: `out` keeps the default the caller put there.
  if (it == opts.end()) return true;
  char* end = nullptr;
  errno = 0;
  unsigned long long v = std::strtoull(it->second.c_str(), &end, 10);
  // An empty value needs its own test because `*end` is already 0 there. A leading '-' is refused
  // because strtoull would wrap "-1" to the largest value.
  if (it->second.empty() || *end || errno || it->second[0] == '-') return false;
  out = v;
  return true;
}

bool SecondsOption(const std::map<std::string, std::string>& opts, const std::string& name, double& out) {
  auto it = opts.find(name);
  if (it == opts.end()) return true;
  char* end = nullptr;
  double v = std::strtod(it->second.c_str(), &end);
  // strtod accepts "inf" and "nan" and turns "1e999" into infinity; NaN would also pass `v < 0`,
  // so isfinite decides.
  if (it->second.empty() || *end || !std::isfinite(v) || v < 0) return false;
  out = v;
  return true;
}

std::string MakeTempFolder(const std::string& prefix, bool inMemory) {
  std::error_code shm;
  std::filesystem::path base =
      inMemory && std::filesystem::is_directory("/dev/shm", shm) && ::access("/dev/shm", W_OK) == 0
          ? std::filesystem::path("/dev/shm")
          : std::filesystem::temp_directory_path();
  for (int n = 0;; ++n) {
    std::filesystem::path p = base / (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(n));
    std::error_code ec;
    // False without an error when the name already exists, so a leftover folder moves the search
    // to the next `n`.
    if (std::filesystem::create_directory(p, ec)) return p.string();
    if (n > 1000) return p.string();
  }
}

}  // namespace driver
