// PNG encoding for the web build, which has no zlib: the image data in stored (uncompressed)
// deflate blocks, with the CRC and Adler checksums PNG readers check.
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/png_bytes.h"
#include "platform/services.h"

namespace platform {

std::string EncodePng(const Image& image) {
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != size_t(image.width) * image.height * 4)
    return {};
  std::string raw;
  const size_t row = size_t(image.width) * 4;
  raw.reserve((row + 1) * image.height);
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);  // no filter
    raw.append(reinterpret_cast<const char*>(&image.rgba[y * row]), row);
  }
  std::string z = "\x78\x01";
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) a = (a + c) % 65521, b = (b + a) % 65521;
  for (size_t at = 0; at < raw.size() || at == 0;) {
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    const bool last = at + n >= raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<char>(n & 0xFF)), z.push_back(static_cast<char>(n >> 8));
    z.push_back(static_cast<char>(~n & 0xFF)), z.push_back(static_cast<char>((~n >> 8) & 0xFF));
    z.append(raw, at, n);
    at += n;
    if (last) break;
  }
  PutBig32(z, (b << 16) | a);
  std::string out(kPngSignature);
  std::string ihdr;
  PutBig32(ihdr, static_cast<uint32_t>(image.width));
  PutBig32(ihdr, static_cast<uint32_t>(image.height));
  ihdr += std::string("\x08\x06\x00\x00\x00", 5);
  PutPngChunk(out, "IHDR", ihdr);
  PutPngChunk(out, "IDAT", z);
  PutPngChunk(out, "IEND", "");
  return out;
}

}  // namespace platform
