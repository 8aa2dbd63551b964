// Emoji glyphs rendered once at the font's bitmap size and scaled into pictures.
#include "app/desktop/emoji_font.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace desktop {
namespace {

// The code points of UTF-8 text (a malformed byte reads as U+FFFD).
std::vector<uint32_t> CodePoints(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the sequence length: 0xE2 >> 4 is 14, so three bytes. A
    // stray continuation byte such as 0x80 fits no case and gives 0.
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // The size test keeps the loop below from reading past the end when the text stops inside a
    // sequence. One byte is skipped, so decoding picks up again at the very next one.
    if (n == 0 || i + n > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the lead byte. For E2 80 8D, n is 3 and the mask 0x0F, so
    // cp goes 2, 0x80, 0x200D.
    uint32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

}  // namespace

EmojiFont::EmojiFont(const std::string& file) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    error_ = std::string("SDL2_ttf cannot start: ") + TTF_GetError();
    return;
  }
  // A bitmap font: SDL2_ttf picks its one strike whatever size is asked for.
  font_ = TTF_OpenFont(file.c_str(), 109);
  if (!font_) error_ = "emoji font " + file + " cannot be opened: " + TTF_GetError();
}

EmojiFont::~EmojiFont() {
  // TTF_Quit may already have run by now, and a font must not be closed once the library is down.
  if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

bool EmojiFont::Has(const std::string& text) const {
  if (!font_) return false;
  auto cps = CodePoints(text);
  if (cps.empty()) return false;
  for (uint32_t cp : cps) {
    if (cp == 0x200D || cp == 0xFE0F) continue;  // joiner and presentation selector draw nothing
    if (!TTF_GlyphIsProvided32(font_, cp)) return false;
  }
  return true;
}

const Pixels* EmojiFont::Glyph(const std::string& text) {
  // An entry without a value records an earlier failure, so a text that cannot be drawn is not
  // tried again.
  if (auto it = glyphs_.find(text); it != glyphs_.end()) return it->second ? &*it->second : nullptr;
  // Made before any check, so each early return below leaves the failure cached. Map nodes do not
  // move on insertion, so pointers handed out earlier stay valid.
  std::optional<Pixels>& slot = glyphs_[text];
  if (!Has(text)) return nullptr;
  SDL_Surface* s = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
  // RGBA32 means R, G, B, A in byte order on any machine, which `at` and the alpha test rely on.
  SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (s) SDL_FreeSurface(s);
  if (!rgba) return nullptr;
  SDL_LockSurface(rgba);
  // Trimmed to the visible pixels, so a glyph fills its box the same way whatever its margins.
  int minX = rgba->w, minY = rgba->h, maxX = -1, maxY = -1;
  auto at = [&](int x, int y) { return static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4; };
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x)
      if (at(x, y)[3] > 8)
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
        maxY = std::max(maxY, y);
  // The bounds start inverted, so a glyph with no pixel above alpha 8 leaves maxX at -1 and its
  // slot empty.
  if (maxX >= minX) {
    Pixels px;
    px.width = maxX - minX + 1;
    px.height = maxY - minY + 1;
    px.rgba.resize(static_cast<size_t>(px.width) * px.height * 4);
    // Copied row by row because the surface's pitch can be wider than its pixels.
    for (int y = 0; y < px.height; ++y)
      std::copy_n(at(minX, minY + y), px.width * 4, &px.rgba[static_cast<size_t>(y) * px.width * 4]);
    slot = std::move(px);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return slot ? &*slot : nullptr;
}

bool DrawsEmoji(const PictureArt& art, const EmojiFont* font) {
  if (art.emoji.empty() || !font || !font->ok()) return false;
  for (const EmojiLayer& l : art.emoji)
    if (!font->Has(l.text)) return false;
  return true;
}

Pixels DrawPicture(const PictureArt& art, int width, int height, EmojiFont* font) {
  // Past this line `font` is not null and has every glyph; a single missing one sends the whole
  // picture to its shapes.
  if (!DrawsEmoji(art, font)) return Rasterise(art, width, height);
  Pixels px;
  if (art.emojiOverParts) {
    px = Rasterise(art, width, height);
  } else {
    px.width = std::max(1, width);
    px.height = std::max(1, height);
    px.rgba.assign(static_cast<size_t>(px.width) * px.height * 4, 0);
  }
  float box[4];
  ContentBox(art, px.width, px.height, box);
  for (const EmojiLayer& l : art.emoji)
    if (const Pixels* g = font->Glyph(l.text)) DrawEmojiLayer(px, *g, l, box);
  return px;
}

}  // namespace desktop
