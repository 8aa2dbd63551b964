// Picture and text textures, built on first use and kept while they are small enough.
#include "app/desktop/art_cache.h"

#include <algorithm>
#include <cmath>

#include "app/draw/sparkle_art.h"

namespace desktop {
namespace {

// Past these the caches start afresh (a scene change rebuilds what it needs within a frame or two).
constexpr size_t kPictureBudget = 48u << 20;  // bytes of picture pixels
// Tested before an insert, so the map can reach 601 entries before the next new text empties it.
constexpr size_t kTextBudget = 600;           // text textures

// Weighted brightness from 0 to 1; text and labels above 0.7 get the dark rim.
float Luminance(SDL_Color c) {
  return (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) / 255.0f;
}

// Straight-alpha "over" of an RGBA32 surface onto pixels at (ox, oy).
void Composite(Pixels& px, SDL_Surface* s, int ox, int oy) {
  // Conversion fixes the byte order to R, G, B, A, which the indexing below relies on; rows still
  // step by pitch, which may exceed width * 4.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return;
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    int ty = oy + y;
    if (ty < 0 || ty >= px.height) continue;
    const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      int tx = ox + x;
      if (tx < 0 || tx >= px.width) continue;
      const uint8_t* sp = row + x * 4;
      uint8_t* dp = &px.rgba[(static_cast<size_t>(ty) * px.width + tx) * 4];
      float sa = sp[3] / 255.0f, da = dp[3] / 255.0f;
      // Half-opaque ink over a half-opaque pixel gives 0.5 + 0.5 * 0.5 = 0.75; colours are divided
      // by this because they are stored unmultiplied. Zero is skipped, as it would divide by zero
      // and has no colour to keep.
      float oa = sa + da * (1 - sa);
      if (oa <= 0) continue;
      for (int k = 0; k < 3; ++k)
        dp[k] = static_cast<uint8_t>(std::lround((sp[k] * sa + dp[k] * da * (1 - sa)) / oa));
      dp[3] = static_cast<uint8_t>(std::lround(oa * 255));
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
}

}  // namespace

ArtCache::ArtCache(SDL_Renderer* renderer, const std::string& spritesJson, const std::string& fontFile,
                   const std::string& emojiFontFile)
    : renderer_(renderer), table_(LoadArtTable(spritesJson, &problems_)) {
  // Opening the font once at 24 px is only a probe: fontFile_ stays empty when it fails, and that
  // turns off Font and DrawLabel without further errors.
  if (TTF_WasInit() || TTF_Init() == 0) {
    if (TTF_Font* f = TTF_OpenFont(fontFile.c_str(), 24)) {
      TTF_CloseFont(f);
      fontFile_ = fontFile;
    } else {
      problems_.push_back("font " + fontFile + " cannot be opened: " + TTF_GetError() +
                          " (labels are left out)");
    }
  }
  emoji_ = std::make_unique<EmojiFont>(emojiFontFile);
  if (!emoji_->ok()) problems_.push_back(emoji_->error() + " (pictures keep their drawn shapes)");
}

// Textures belong to the renderer and fonts need SDL_ttf running, so the cache must be destroyed
// before the renderer and before TTF_Quit.
ArtCache::~ArtCache() {
  for (auto& [k, p] : pictures_) SDL_DestroyTexture(p.texture);
  for (auto& [k, t] : texts_) SDL_DestroyTexture(t.texture);
  if (sparkle_) SDL_DestroyTexture(sparkle_);
  if (white_) SDL_DestroyTexture(white_);
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  emoji_.reset();
  files_.reset();
}

void ArtCache::SetFileFolder(const std::string& folder, std::function<void(const std::string&)> log) {
  files_ = std::make_unique<FilePictures>(renderer_, folder, std::move(log));
}

// The outline is a setting on the font handle, so each size and outline pair has its own handle.
// The cache owns them; callers must not close them.
TTF_Font* ArtCache::Font(int pixelSize, int outline) {
  if (fontFile_.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, 6, 400);
  auto key = std::make_pair(pixelSize, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), pixelSize);
  if (f && outline > 0) TTF_SetFontOutline(f, outline);
  if (f) TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
  // A failed open is stored as null too, so the same size is not tried again on every call.
  fonts_[key] = f;
  return f;
}

SDL_Texture* ArtCache::Upload(const Pixels& px) {
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, px.width, px.height);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, px.rgba.data(), px.width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

// Returns a surface the caller must free, or null for empty text or no font. A rim is the same
// text drawn dark and outlined, with the normal text laid over it.
SDL_Surface* ArtCache::RenderText(const std::string& text, int pixelSize, SDL_Color colour, int wrapWidth,
                                  bool rim) {
  TTF_Font* font = Font(pixelSize, 0);
  if (!font || text.empty()) return nullptr;
  auto render = [&](TTF_Font* f, SDL_Color c) {
    return wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), c, static_cast<Uint32>(wrapWidth))
                         : TTF_RenderUTF8_Blended(f, text.c_str(), c);
  };
  SDL_Surface* body = render(font, colour);
  if (!body || !rim) return body;
  // Grows with the text: 28 px gives a 2 px rim, and small sizes still get 1.
  int outline = std::max(1, pixelSize / 14);
  TTF_Font* rimFont = Font(pixelSize, outline);
  SDL_Color dark{40, 28, 60, colour.a};
  SDL_Surface* back = rimFont ? render(rimFont, dark) : nullptr;
  // Without a rim the plain text is still usable, so it is returned alone.
  if (!back) return body;
  SDL_SetSurfaceBlendMode(body, SDL_BLENDMODE_BLEND);
  // The outlined surface is larger on all sides, so the body is centred in it to leave an even
  // rim.
  SDL_Rect at{(back->w - body->w) / 2, (back->h - body->h) / 2, body->w, body->h};
  SDL_BlitSurface(body, nullptr, back, &at);
  SDL_FreeSurface(body);
  return back;
}

void ArtCache::DrawLabel(Pixels& px, const PictureArt& art) {
  if (art.label.empty() || fontFile_.empty()) return;
  float box[4];
  ContentBox(art, px.width, px.height, box);
  SDL_Color c{static_cast<Uint8>(art.labelColor.r * 255), static_cast<Uint8>(art.labelColor.g * 255),
              static_cast<Uint8>(art.labelColor.b * 255), 255};
  int size = std::max(6, static_cast<int>(art.labelSize * box[3]));
  if (art.labelMax > 0) size = std::min(size, static_cast<int>(art.labelMax));
  bool rim = Luminance(c) > 0.7f;
  SDL_Surface* s = nullptr;
  // Shrink the label until it fits the picture's width.
  for (int tries = 0; tries < 6; ++tries) {
    s = RenderText(art.label, size, c, 0, rim);
    if (!s || s->w <= box[2] * 0.92f || size <= 6) break;
    // Aims at 90% of the box, a little under the 92% accepted above: a 40 px label 150 wide in a
    // box of 100 goes to 24 px.
    int smaller = std::max(6, static_cast<int>(size * box[2] * 0.9f / s->w));
    SDL_FreeSurface(s);
    s = nullptr;
    if (smaller >= size) smaller = size - 1;
    size = smaller;
  }
  // Also null when the sixth try was still too wide, in which case the picture goes without its
  // label.
  if (!s) return;
  Composite(px, s, static_cast<int>(box[0] + (box[2] - s->w) / 2),
            static_cast<int>(box[1] + art.labelY * box[3] - s->h / 2.0f));
  SDL_FreeSurface(s);
}

SDL_Texture* ArtCache::Picture(const std::string& name, float width, float height, bool withLabel) {
  // A table entry wins over a file of the same name; a file that gives no texture falls through to
  // the drawn art.
  if (files_ && table_.count(name) == 0)
    if (SDL_Texture* file = files_->Get(name)) return file;
  desktop::PictureSize fit = desktop::PictureSizeFor(width, height);
  int longSide = fit.longSide;
  auto key = std::make_tuple(name, fit.shapeClass, withLabel);
  auto it = pictures_.find(key);
  // A larger raster serves smaller requests; only a request for a longer side than the stored one
  // draws again.
  if (it != pictures_.end() && it->second.longSide >= longSide) return it->second.texture;
  if (it != pictures_.end()) {
    // The address must leave opaque_ along with the texture, since a later texture could get the
    // same address and be drawn without blending. Pointers handed out earlier for this key end
    // here.
    opaque_.erase(it->second.texture);
    SDL_DestroyTexture(it->second.texture);
    pictureBytes_ -= it->second.bytes;
    pictures_.erase(it);
  }
  // Checked before drawing, so the total may pass the budget by one picture; the next new raster
  // then drops them all.
  if (pictureBytes_ > kPictureBudget) {
    for (auto& [k, p] : pictures_) SDL_DestroyTexture(p.texture);
    pictures_.clear();
    opaque_.clear();
    pictureBytes_ = 0;
  }
  int w = fit.width, h = fit.height;
  auto entry = table_.find(name);
  PictureArt art = entry != table_.end() ? entry->second : UnknownArt(name);
  if (!withLabel && art.texted) art = *art.texted;
  Pixels px = DrawPicture(art, w, h, emoji_.get());
  ++rasterised_;
  if (withLabel && !DrawsEmoji(art, emoji_.get())) DrawLabel(px, art);
  SDL_Texture* t = Upload(px);
  bool opaque = true;
  // Looks at the alpha bytes alone (index 3, then every fourth) and stops at the first below 255.
  // It runs after the label is drawn, so it judges the final pixels.
  for (size_t i = 3; i < px.rgba.size() && opaque; i += 4) opaque = px.rgba[i] == 255;
  if (opaque && t) opaque_.insert(t);
  // A failed upload is stored as null and returned again until a larger size is asked for or the
  // cache is emptied.
  pictures_[key] = {t, longSide, px.rgba.size()};
  pictureBytes_ += px.rgba.size();
  return t;
}

TextTexture ArtCache::Text(const std::string& text, int pixelSize, SDL_Color colour, int wrapWidth,
                           int maxHeight) {
  // SDL_Color has no ordering, so the colour is packed into one integer to serve in the map key.
  uint32_t rgba =
      (uint32_t(colour.r) << 24) | (uint32_t(colour.g) << 16) | (uint32_t(colour.b) << 8) | colour.a;
  auto key = std::make_tuple(text, pixelSize, rgba, wrapWidth, maxHeight);
  if (auto it = texts_.find(key); it != texts_.end()) return it->second;
  if (texts_.size() > kTextBudget) {
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t.texture);
    texts_.clear();
  }
  bool rim = Luminance(colour) > 0.7f;
  int size = pixelSize;
  SDL_Surface* s = RenderText(text, size, colour, wrapWidth, rim);
  // Long texts shrink to fit their box rather than spill out of it.
  for (int tries = 0; s && maxHeight > 0 && s->h > maxHeight * 1.05f && size > 8 && tries < 8; ++tries) {
    SDL_FreeSurface(s);
    // Each try keeps 85%, so 40 px goes to 34, 28, then 23. A 5% overshoot is accepted, and text
    // still too tall at 8 px or after eight tries is used as it is.
    size = std::max(8, static_cast<int>(size * 0.85f));
    s = RenderText(text, size, colour, wrapWidth, rim);
  }
  TextTexture out;
  if (s) {
    out.texture = SDL_CreateTextureFromSurface(renderer_, s);
    out.width = s->w;
    out.height = s->h;
    if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
  }
  // Keyed by the size asked for, not the shrunken one, so the next call skips the search. Text
  // that could not be drawn is stored with a null texture.
  texts_[key] = out;
  return out;
}

SDL_Texture* ArtCache::Sparkle() {
  // A failed upload leaves the pointer null, so the next call tries again.
  if (!sparkle_)
    sparkle_ = Upload(Rasterise(drawing::SparkleArt(), drawing::kSparkleSide, drawing::kSparkleSide));
  return sparkle_;
}

SDL_Texture* ArtCache::White() {
  if (white_) return white_;
  // White takes a colour mod exactly, so one pixel can be stretched and tinted into any plain
  // panel.
  Pixels px{1, 1, {255, 255, 255, 255}};
  white_ = Upload(px);
  return white_;
}

}  // namespace desktop
