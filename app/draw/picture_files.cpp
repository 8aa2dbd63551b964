// PNG files from the data folder: plain names only, checked before decoding, read again on change.
#include "app/draw/picture_files.h"

#include <sys/stat.h>

#include <fstream>
#include <utility>

#include "platform/png_bytes.h"

namespace drawing {

// Hands out the bytes of PNG pictures from one folder, and only when a file differs from what the
// last look at it found. Changed filters the name, compares the file's time and size with the
// remembered stamp, and reads and checks the bytes only on a difference. A refused file is stamped
// like a good one, so it is logged once and then stays quiet until it changes.
PictureFiles::PictureFiles(std::string folder, std::function<void(const std::string&)> log)
    : folder_(std::move(folder)), log_(std::move(log)) {}

bool PictureFiles::IsFileName(const std::string& name) {
  if (name.size() < 5 || name.size() > 128 || name.front() == '.') return false;
  if (name.compare(name.size() - 4, 4, ".png") != 0) return false;
  for (char c : name) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-' || c == '.';
    if (!plain) return false;  // no separators, so the name never leaves the folder
  }
  return name.find("..") == std::string::npos;
}

std::string PictureFiles::Precheck(const std::string& bytes) {
  // 33 bytes are the 8-byte signature and the whole IHDR chunk: 4 of length, 4 of type, 13 of
  // data, 4 of checksum. So the type sits at 12, the width at 16 and the height at 20.
  if (bytes.size() < 33 || bytes.compare(0, 8, platform::kPngSignature) != 0 ||
      bytes.compare(12, 4, "IHDR") != 0)
    return "not a PNG";
  const uint32_t width = platform::ReadBig32(bytes, 16), height = platform::ReadBig32(bytes, 20);
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
    return "picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels (at most " +
           std::to_string(kMaxSide) + " a side)";
  return {};
}

bool PictureFiles::Changed(const std::string& name, std::string& bytes) {
  bytes.clear();
  if (folder_.empty() || !IsFileName(name)) return false;
  const std::string path = folder_ + "/" + name;
  struct stat st {};
  const bool there = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  const Stamp now{
      there ? static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000LL + st.st_mtim.tv_nsec : 0,
      there ? static_cast<long long>(st.st_size) : -1};
  // A new entry starts as 0 and -1, the same stamp a missing file gets, so a name that never had a
  // file counts as unchanged.
  Stamp& was = stamps_[name];
  if (was.modified == now.modified && was.bytes == now.bytes) return false;
  was = now;
  if (!there) return true;
  std::ifstream in(path, std::ios::binary);
  // Asking for one byte over the limit shows that a file is too large without reading all of it.
  bytes.assign(kMaxBytes + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(in.gcount()));
  std::string why =
      bytes.size() > kMaxBytes ? "larger than " + std::to_string(kMaxBytes) + " bytes" : Precheck(bytes);
  if (!why.empty()) {
    Refuse(name, why);
    bytes.clear();
  }
  return true;
}

void PictureFiles::Refuse(const std::string& name, const std::string& why) const {
  if (log_) log_("picture file " + name + " not drawn: " + why);
}

}  // namespace drawing
