// EncodePng: a valid PNG whose chunks check out, whose filtered rows give back the pixels, and
// which is small for a game screen.
#include <cstdlib>
#include <cstring>

#include <zlib.h>

#include <gtest/gtest.h>

#include "platform/services.h"

namespace platform {
namespace {

uint32_t Big32(const std::string& b, size_t at) {
  return uint32_t{static_cast<uint8_t>(b[at])} << 24 | uint32_t{static_cast<uint8_t>(b[at + 1])} << 16 |
         uint32_t{static_cast<uint8_t>(b[at + 2])} << 8 | uint32_t{static_cast<uint8_t>(b[at + 3])};
}

// Bitwise CRC-32, written independently of the encoder's table.
uint32_t Crc(const std::string& bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) {
    c ^= byte;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  return ~c;
}

struct Chunk {
  std::string type, data;
};

// Splits a PNG into chunks, checking each CRC.
std::vector<Chunk> Chunks(const std::string& png) {
  std::vector<Chunk> out;
  size_t at = 8;
  while (at + 12 <= png.size()) {
    const uint32_t len = Big32(png, at);
    Chunk c{png.substr(at + 4, 4), png.substr(at + 8, len)};
    EXPECT_EQ(Big32(png, at + 8 + len), Crc(c.type + c.data)) << c.type;
    out.push_back(c);
    at += 12 + len;
  }
  EXPECT_EQ(at, png.size());
  return out;
}

// Inflates the zlib stream and undoes each row's filter (written from the PNG rules, not the encoder).
std::vector<uint8_t> Unfilter(const std::string& z, int w, int h) {
  const size_t stride = static_cast<size_t>(w) * 4;
  std::string raw(static_cast<size_t>(h) * (stride + 1), '\0');
  uLongf size = raw.size();
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &size, reinterpret_cast<const Bytef*>(z.data()),
                       z.size()),
            Z_OK);
  EXPECT_EQ(size, raw.size());
  std::vector<uint8_t> px(stride * h);
  for (int y = 0; y < h; ++y) {
    const uint8_t filter = static_cast<uint8_t>(raw[y * (stride + 1)]);
    EXPECT_LE(filter, 4) << "row " << y;
    for (size_t i = 0; i < stride; ++i) {
      int a = i >= 4 ? px[y * stride + i - 4] : 0, b = y > 0 ? px[(y - 1) * stride + i] : 0;
      int c = i >= 4 && y > 0 ? px[(y - 1) * stride + i - 4] : 0;
      int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
      int pred = filter == 1   ? a
                 : filter == 2 ? b
                 : filter == 3 ? (a + b) / 2
                 : filter == 4 ? (pa <= pb && pa <= pc ? a
                                  : pb <= pc           ? b
                                                       : c)
                               : 0;
      px[y * stride + i] = static_cast<uint8_t>(static_cast<uint8_t>(raw[y * (stride + 1) + 1 + i]) + pred);
    }
  }
  return px;
}

TEST(EncodePng, ProducesChunksAndPixelsThatDecodeBack) {
  // 200 x 120 RGBA is 96,120 raw bytes: more than one stored block.
  for (const auto& [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{200, 120}}) {
    Image image;
    image.width = w;
    image.height = h;
    for (int i = 0; i < w * h * 4; ++i) image.rgba.push_back(static_cast<uint8_t>(i * 31 + 7));
    const std::string png = EncodePng(image);
    ASSERT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    const auto chunks = Chunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(Big32(chunks[0].data, 0), static_cast<uint32_t>(w));
    EXPECT_EQ(Big32(chunks[0].data, 4), static_cast<uint32_t>(h));
    EXPECT_EQ(chunks[0].data.substr(8), std::string("\x08\x06\x00\x00\x00", 5));
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    EXPECT_EQ(Unfilter(chunks[1].data, w, h), image.rgba) << w << "x" << h;
  }
}

TEST(EncodePng, AGameScreenIsStoredCompressed) {
  // 1280 x 720: a sky gradient, a flat counter and a few soft discs, as the game's screens are.
  Image image{1280, 720, {}};
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 1280; ++x) {
      bool disc = (x % 320 - 160) * (x % 320 - 160) + (y % 240 - 120) * (y % 240 - 120) < 80 * 80;
      uint8_t r = disc ? 230 : y > 500 ? 160 : static_cast<uint8_t>(120 + y / 8);
      image.rgba.insert(image.rgba.end(), {r, static_cast<uint8_t>(disc ? 90 : 200), 245, 255});
    }
  const std::string png = EncodePng(image);
  EXPECT_LT(png.size(), image.rgba.size() / 20) << "a 3.7 MB screen should be stored compressed";
  EXPECT_EQ(Unfilter(Chunks(png).at(1).data, 1280, 720), image.rgba);
}

TEST(EncodePng, RefusesAnImageWhosePixelsDoNotMatchItsSize) {
  EXPECT_EQ(EncodePng(Image{}), "");
  EXPECT_EQ(EncodePng(Image{2, 2, std::vector<uint8_t>(15)}), "");
}

}  // namespace
}  // namespace platform
