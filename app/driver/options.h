// Command-line options shared by drive, check and monkey.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace driver {

/// `--name value` pairs. False with `error` on an unknown option or a missing value.
bool ParseOptions(int argc, char** argv, const std::set<std::string>& known,
                  std::map<std::string, std::string>& out, std::string& error);

/// A whole number option; false when present but not a number.
bool NumberOption(const std::map<std::string, std::string>& opts, const std::string& name, uint64_t& out);
/// A seconds option (non-negative); false when present but not a number.
bool SecondsOption(const std::map<std::string, std::string>& opts, const std::string& name, double& out);

/// A fresh empty folder under the system's temporary folder, named with `prefix`. With
/// `inMemory` it goes to /dev/shm when there is one: throwaway prefs there skip the disk syncs
/// every durable write makes.
std::string MakeTempFolder(const std::string& prefix, bool inMemory = false);

}  // namespace driver
