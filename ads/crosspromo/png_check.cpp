// PNG structure check: chunk walk with CRCs, no decoding.
#include "ads/crosspromo/png_check.h"

#include <cstdint>

#include "platform/png_bytes.h"

namespace crosspromo {

// Walks a picture's chunks in file order and returns the first problem found, or an empty text
// when the structure holds. The cheap size and signature tests come first, then each chunk's
// bounds and CRC before its content is looked at. Pixel data is never decompressed, so a pass
// covers structure only.
std::string CheckPng(const std::string& bytes) {
  if (bytes.size() > kMaxIconBytes)
    return "picture of " + std::to_string(bytes.size()) + " bytes is over the bound of " +
           std::to_string(kMaxIconBytes);
  using platform::ReadBig32;
  if (bytes.compare(0, platform::kPngSignature.size(), platform::kPngSignature) != 0)
    return "not a PNG picture";
  size_t at = platform::kPngSignature.size();
  bool first = true, sawData = false;
  while (true) {
    // A chunk takes at least 12 bytes: length, type and CRC at 4 each. `at` never passes the end,
    // so the subtraction cannot wrap.
    if (bytes.size() - at < 12) return "truncated PNG picture";
    const uint32_t length = ReadBig32(bytes, at);
    const std::string type = bytes.substr(at + 4, 4);
    // Comparing with the bytes left avoids adding to `length`, which could overflow near its
    // 32-bit maximum.
    if (length > bytes.size() - at - 12) return "truncated PNG picture";
    if (platform::Crc32(std::string_view(bytes).substr(at + 4, 4 + length)) !=
        ReadBig32(bytes, at + 8 + length))
      return "damaged PNG picture (chunk " + type + ")";
    if (first) {
      if (type != "IHDR" || length != 13) return "PNG picture without its header";
      const uint32_t width = ReadBig32(bytes, at + 8), height = ReadBig32(bytes, at + 12);
      if (width == 0 || height == 0 || width > kMaxIconSide || height > kMaxIconSide)
        return "PNG picture of " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels is too large";
      first = false;
    }
    if (type == "IDAT") sawData = true;
    at += 12 + length;
    if (type == "IEND") break;
  }
  if (!sawData) return "PNG picture without pixels";
  if (at != bytes.size()) return "PNG picture with bytes after its end";
  return {};
}

}  // namespace crosspromo
