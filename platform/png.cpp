// A small PNG encoder: RGBA8, each row with the filter that suits it best, deflated by zlib.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include <zlib.h>

#include "platform/png_bytes.h"
#include "platform/services.h"

namespace platform {

std::string EncodePng(const Image& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    return {};
  }
  std::string out(kPngSignature);

  std::string header;
  PutBig32(header, static_cast<uint32_t>(image.width));
  PutBig32(header, static_cast<uint32_t>(image.height));
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, deflate, no filter method, no interlace
  PutPngChunk(out, "IHDR", header);

  // Each row is written with the filter (none, sub, up, average, Paeth) whose bytes are smallest
  // as signed values: the usual rule of thumb, and flat game screens shrink to a few per cent.
  const size_t row_bytes = static_cast<size_t>(image.width) * 4;
  std::string raw;
  raw.reserve((row_bytes + 1) * static_cast<size_t>(image.height));
  std::vector<uint8_t> zero(row_bytes, 0);
  std::array<std::vector<uint8_t>, 5> tried;
  for (auto& t : tried) t.resize(row_bytes);
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* row = image.rgba.data() + y * row_bytes;
    const uint8_t* up = y > 0 ? row - row_bytes : zero.data();
    long best = -1;
    int bestFilter = 0;
    for (int f = 0; f < 5; ++f) {
      long cost = 0;
      for (size_t i = 0; i < row_bytes; ++i) {
        int a = i >= 4 ? row[i - 4] : 0, b = up[i], c = i >= 4 ? up[i - 4] : 0;
        int pred = 0;
        if (f == 1) pred = a;
        if (f == 2) pred = b;
        if (f == 3) pred = (a + b) / 2;
        if (f == 4) {
          int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
          pred = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
        }
        uint8_t v = static_cast<uint8_t>(row[i] - pred);
        tried[f][i] = v;
        cost += v < 128 ? v : 256 - v;
      }
      if (best < 0 || cost < best) best = cost, bestFilter = f;
    }
    raw.push_back(static_cast<char>(bestFilter));
    raw.append(reinterpret_cast<const char*>(tried[bestFilter].data()), row_bytes);
  }

  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string zlib(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(zlib.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                static_cast<uLong>(raw.size()), 6) != Z_OK)
    return {};
  zlib.resize(size);
  PutPngChunk(out, "IDAT", zlib);
  PutPngChunk(out, "IEND", {});
  return out;
}

}  // namespace platform
