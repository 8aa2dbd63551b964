// Files inside the data folder: refuses names that would leave it, writes atomically.
#include "platform/data_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace fs = std::filesystem;

// Each file operation first sends its name through Resolve, so a refused name ends as nullopt or
// false plus a log line and the disk is not touched. Write and Delete then report to the changed_
// hook, only after the change has succeeded. SanitiseName stands apart: it turns free text into a
// single path part that passes IsSafeName, for example "../a b" becomes ".._a_b" and then, without
// its leading dots, "_a_b".
std::string Files::SanitiseName(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '_' || c == '-';
    out.push_back(keep ? c : '_');
  }
  // A leading dot would hide the file or make "." and "..".
  out.erase(0, out.find_first_not_of('.'));
  // Every byte of a multi-byte character has already become '_', so the cut cannot split one.
  if (out.size() > 100) out.resize(100);
  return out.empty() ? std::string("_") : out;
}

DataFiles::DataFiles(std::string folder, std::function<void(const std::string&)> log)
    : folder_(std::move(folder)), log_(std::move(log)) {
  // Errors are dropped here; a folder that could not be made shows up later as failing reads and
  // writes.
  std::error_code ec;
  fs::create_directories(folder_, ec);
  fs::create_directories(CacheFolder(), ec);
}

bool DataFiles::IsSafeName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
  size_t start = 0;
  // The <= matters for a trailing slash: in "a/" start reaches 2, the size, and one more pass
  // finds the empty last part and refuses it.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    const std::string part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> DataFiles::Resolve(const std::string& name, const char* operation) const {
  if (!IsSafeName(name)) {
    std::string shown;
    for (char c : name) shown.push_back(c == '\0' ? '?' : c);
    if (log_)
      log_(std::string("files: refused ") + operation + " of \"" + shown + "\" (outside the data folder)");
    return std::nullopt;
  }
  return folder_ + "/" + name;
}

std::optional<std::string> DataFiles::Read(const std::string& name) const {
  const auto path = Resolve(name, "read");
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // An empty file sets failbit on `bytes`, not on `in`, so it is returned as an empty string
  // rather than nullopt.
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

bool DataFiles::Write(const std::string& name, const std::string& bytes) {
  const auto path = Resolve(name, "write");
  if (!path) return false;
  std::error_code ec;
  fs::create_directories(fs::path(*path).parent_path(), ec);

  // Write a temporary file beside the target, sync it, then rename: readers see the old
  // or the new content, never half of it.
  static std::atomic<unsigned> counter{0};
  // The process id separates programs and the counter separates writes within this one, so two
  // writers of one target do not share a temporary file.
  const std::string temp = *path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0;
  size_t done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  // Syncing must come before the rename, or a crash could leave the final name on data that never
  // reached the disk.
  if (ok) ok = ::fsync(fd) == 0;
  if (fd >= 0 && ::close(fd) != 0) ok = false;
  if (ok) ok = ::rename(temp.c_str(), path->c_str()) == 0;
  if (!ok) {
    // Saved first because unlink may overwrite errno.
    const int err = errno;
    ::unlink(temp.c_str());
    if (log_) log_("files: could not write \"" + name + "\": " + std::strerror(err));
    return false;
  }
  if (changed_) changed_(name, &bytes);
  return true;
}

bool DataFiles::Exists(const std::string& name) const {
  const auto path = Resolve(name, "exists");
  if (!path) return false;
  std::error_code ec;
  return fs::is_regular_file(*path, ec);
}

bool DataFiles::Delete(const std::string& name) {
  const auto path = Resolve(name, "delete");
  if (!path) return false;
  std::error_code ec;
  // Needed because fs::remove would also delete an empty directory.
  if (!fs::is_regular_file(*path, ec)) return false;
  if (!fs::remove(*path, ec)) return false;
  if (changed_) changed_(name, nullptr);
  return true;
}

}  // namespace platform
