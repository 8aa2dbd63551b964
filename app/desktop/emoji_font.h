// Colour emoji glyphs from a bitmap emoji font (Noto Color Emoji) through SDL2_ttf, and pictures
// drawn from them: an entry's emoji layers when every glyph is there, its shapes otherwise.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <SDL_ttf.h>

#include "app/desktop/picture_art.h"

namespace desktop {

/// Debian's colour emoji font (fonts-noto-color-emoji).
inline constexpr const char* kEmojiFontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

class EmojiFont {
 public:
  /// Opens `file`; `ok()` is false when it cannot be opened (`error()` says why).
  explicit EmojiFont(const std::string& file = kEmojiFontFile);
  ~EmojiFont();
  EmojiFont(const EmojiFont&) = delete;
  EmojiFont& operator=(const EmojiFont&) = delete;

  bool ok() const { return font_ != nullptr; }
  const std::string& error() const { return error_; }
  /// True when the font has a glyph for every character of `text`.
  bool Has(const std::string& text) const;
  /// The glyphs of `text` in colour, trimmed to their visible pixels (the font's one bitmap size,
  /// about 136 x 128); null when the font lacks one of them. Cached.
  const Pixels* Glyph(const std::string& text);

 private:
  TTF_Font* font_ = nullptr;
  std::string error_;
  std::map<std::string, std::optional<Pixels>> glyphs_;
};

/// True when `art` draws from emoji with `font` (it has layers and the font every glyph).
bool DrawsEmoji(const PictureArt& art, const EmojiFont* font);

/// `art` at width x height: its emoji layers when `DrawsEmoji` (over its shapes with "withParts"),
/// else its shapes (no label).
Pixels DrawPicture(const PictureArt& art, int width, int height, EmojiFont* font);

}  // namespace desktop
