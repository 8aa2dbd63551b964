// Prefs file steps: moving aside, rotating backups, syncing the folder.
#include "platform/prefs_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <utility>

namespace platform::prefs_files {
namespace fs = std::filesystem;

// Handles a database file and its side files as one set, reporting failure through return values.
// The side files' bytes are read first and handed to the move, which writes back any that have
// since vanished. Moves and rotations that succeed end with a sync of the parent folder, so the
// new names survive a power loss.
bool Exists(const std::string& path) {
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link still counts as a taken name.
  return fs::exists(fs::symlink_status(path, ec));
}

std::optional<std::string> ReadFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  ssize_t n = 0;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(n));
  ::close(fd);
  // A read error discards the bytes gathered so far; an empty file gives an empty string, not
  // nullopt.
  if (n < 0) return std::nullopt;
  return bytes;
}

namespace {

bool WriteNewFile(const std::string& path, const std::string& bytes) {
  // O_EXCL refuses a path that already exists, so nothing is overwritten.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok =
      ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

void SyncFolderOf(const std::string& path) {
  const int fd = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

Companions ReadCompanions(const std::string& base) {
  return {ReadFile(base + "-wal"), ReadFile(base + "-shm")};
}

std::string MoveAside(const std::string& base, const Companions& saved) {
  std::string target;
  for (int n = 1;; ++n) {
    target = base + ".corrupt-" + std::to_string(n);
    // All three names must be free because rename silently replaces its target: a leftover
    // .corrupt-1-wal alone pushes N to 2.
    if (!Exists(target) && !Exists(target + "-wal") && !Exists(target + "-shm")) break;
  }
  bool moved_main = false;
  if (Exists(base)) {
    if (::rename(base.c_str(), target.c_str()) != 0) return {};
    moved_main = true;
  }
  for (const auto& [suffix, bytes] : {std::pair{"-wal", &saved.wal}, std::pair{"-shm", &saved.shm}}) {
    if (Exists(base + suffix)) {
      // A stale WAL left beside a new store would be replayed into it.
      if (::rename((base + suffix).c_str(), (target + suffix).c_str()) != 0) return {};
    } else if (*bytes) {
      WriteNewFile(target + suffix, **bytes);
    }
  }
  SyncFolderOf(base);
  return moved_main ? target : target + "-wal";
}

void RemoveDatabase(const std::string& path) {
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(path + suffix, ec);
}

bool Rotate(const std::string& fresh, const std::vector<std::string>& generations) {
  // Oldest first, so no backup is overwritten before it has moved: with three, 1 replaces 2, then
  // 0 replaces 1.
  for (size_t i = generations.size(); i-- > 1;) {
    if (Exists(generations[i - 1]) && ::rename(generations[i - 1].c_str(), generations[i].c_str()) != 0) {
      return false;
    }
  }
  // `generations` must not be empty here.
  const bool ok = ::rename(fresh.c_str(), generations.front().c_str()) == 0;
  SyncFolderOf(fresh);
  return ok;
}

}  // namespace platform::prefs_files
