// PNG structure check: chunk walk with CRCs, no decoding.
#include "ads/crosspromo/png_check.h"

#include <array>
#include <cstdint>

namespace crosspromo {
namespace {

uint32_t Crc32(const std::string& bytes, size_t from, size_t count) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = from; i < from + count; ++i)
    c = table[(c ^ static_cast<uint8_t>(bytes[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

uint32_t BigEndian(const std::string& bytes, size_t at) {
  return (uint32_t{static_cast<uint8_t>(bytes[at])} << 24) |
         (uint32_t{static_cast<uint8_t>(bytes[at + 1])} << 16) |
         (uint32_t{static_cast<uint8_t>(bytes[at + 2])} << 8) | uint32_t{static_cast<uint8_t>(bytes[at + 3])};
}

}  // namespace

std::string CheckPng(const std::string& bytes) {
  if (bytes.size() > kMaxIconBytes)
    return "picture of " + std::to_string(bytes.size()) + " bytes is over the bound of " +
           std::to_string(kMaxIconBytes);
  static const std::string signature("\x89PNG\r\n\x1a\n", 8);
  if (bytes.compare(0, signature.size(), signature) != 0) return "not a PNG picture";
  size_t at = signature.size();
  bool first = true, sawData = false;
  while (true) {
    if (bytes.size() - at < 12) return "truncated PNG picture";
    const uint32_t length = BigEndian(bytes, at);
    const std::string type = bytes.substr(at + 4, 4);
    if (length > bytes.size() - at - 12) return "truncated PNG picture";
    if (Crc32(bytes, at + 4, 4 + length) != BigEndian(bytes, at + 8 + length))
      return "damaged PNG picture (chunk " + type + ")";
    if (first) {
      if (type != "IHDR" || length != 13) return "PNG picture without its header";
      const uint32_t width = BigEndian(bytes, at + 8), height = BigEndian(bytes, at + 12);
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
