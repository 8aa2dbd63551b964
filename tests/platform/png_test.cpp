// EncodePng: a valid PNG whose chunks check out and whose stored blocks give back the pixels.
#include <cstring>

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

// Inflates a zlib stream made only of stored blocks; checks headers and Adler-32.
std::string InflateStored(const std::string& z) {
  EXPECT_EQ((static_cast<uint8_t>(z[0]) * 256 + static_cast<uint8_t>(z[1])) % 31, 0);
  EXPECT_EQ(z[0] & 0x0F, 8);  // deflate
  std::string out;
  size_t at = 2;
  bool last = false;
  while (!last) {
    const uint8_t header = static_cast<uint8_t>(z[at]);
    last = header & 1;
    EXPECT_EQ(header >> 1, 0) << "only stored blocks are expected";
    const unsigned len = static_cast<uint8_t>(z[at + 1]) | static_cast<uint8_t>(z[at + 2]) << 8;
    const unsigned nlen = static_cast<uint8_t>(z[at + 3]) | static_cast<uint8_t>(z[at + 4]) << 8;
    EXPECT_EQ(len ^ 0xFFFF, nlen);
    out += z.substr(at + 5, len);
    at += 5 + len;
  }
  uint32_t a = 1, b = 0;
  for (unsigned char c : out) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  EXPECT_EQ(Big32(z, at), (b << 16) | a);
  EXPECT_EQ(at + 4, z.size());
  return out;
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
    const std::string raw = InflateStored(chunks[1].data);
    ASSERT_EQ(raw.size(), static_cast<size_t>(h) * (w * 4 + 1));
    for (int y = 0; y < h; ++y) {
      EXPECT_EQ(raw[y * (w * 4 + 1)], '\0');
      EXPECT_EQ(0, std::memcmp(raw.data() + y * (w * 4 + 1) + 1, image.rgba.data() + y * w * 4, w * 4));
    }
  }
}

TEST(EncodePng, RefusesAnImageWhosePixelsDoNotMatchItsSize) {
  EXPECT_EQ(EncodePng(Image{}), "");
  EXPECT_EQ(EncodePng(Image{2, 2, std::vector<uint8_t>(15)}), "");
}

}  // namespace
}  // namespace platform
