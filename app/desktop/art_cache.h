// SDL textures for pictures (rasterised once per picture and size class) and for label texts
// (SDL2_ttf, cached by text, size and colour).
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "app/desktop/emoji_font.h"
#include "app/desktop/file_pictures.h"
#include "app/desktop/picture_art.h"

namespace desktop {

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  ///< pixels
};

class ArtCache {
 public:
  /// `spritesJson`: the sprite table; `fontFile`: a TTF font (DejaVu Sans Bold); `emojiFontFile`:
  /// the colour emoji font (without it emoji pictures keep their drawn shapes, said once in problems()).
  ArtCache(SDL_Renderer* renderer, const std::string& spritesJson, const std::string& fontFile,
           const std::string& emojiFontFile = kEmojiFontFile);
  ~ArtCache();
  ArtCache(const ArtCache&) = delete;
  ArtCache& operator=(const ArtCache&) = delete;

  /// Pictures named like a PNG file ("SelfCrossPromo_0.png") without an entry of their own are
  /// drawn from that file in `folder` (the data folder); a missing or broken file draws as an
  /// unknown picture. `log` gets one line per file that does not load.
  void SetFileFolder(const std::string& folder, std::function<void(const std::string&)> log);
  /// The picture rasterised for drawing at about `width` x `height` pixels; without its own
  /// label when `withLabel` is false (the scene puts a text on it).
  SDL_Texture* Picture(const std::string& name, float width, float height, bool withLabel = true);
  /// A text drawn at `pixelSize`, wrapped at `wrapWidth` pixels (0: one line) and shrunk until it
  /// fits `maxHeight` (0: any height). Light texts get a dark rim so they read on any background.
  TextTexture Text(const std::string& text, int pixelSize, SDL_Color colour, int wrapWidth, int maxHeight);
  /// True for a picture texture with no transparent pixel (drawn without blending when not faded).
  bool Opaque(SDL_Texture* t) const { return opaque_.count(t) != 0; }
  /// A soft white four-pointed sparkle (particles).
  SDL_Texture* Sparkle();
  /// A 1 x 1 white texture (plain coloured panels).
  SDL_Texture* White();

  bool HasEntry(const std::string& name) const { return table_.count(name) != 0; }
  /// Pictures rasterised so far (the bench reports it: a steady climb means the cache thrashes).
  int rasterised() const { return rasterised_; }
  const std::vector<std::string>& problems() const { return problems_; }
  bool fontLoaded() const { return !fontFile_.empty(); }
  bool emojiLoaded() const { return emoji_ && emoji_->ok(); }

 private:
  TTF_Font* Font(int pixelSize, int outline);
  SDL_Texture* Upload(const Pixels& px);
  void DrawLabel(Pixels& px, const PictureArt& art);
  SDL_Surface* RenderText(const std::string& text, int pixelSize, SDL_Color colour, int wrapWidth, bool rim);

  SDL_Renderer* renderer_;
  std::vector<std::string> problems_;  // before table_: loading the table fills it
  std::map<std::string, PictureArt> table_;
  std::string fontFile_;
  std::unique_ptr<EmojiFont> emoji_;
  std::unique_ptr<FilePictures> files_;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  struct PictureTexture {
    SDL_Texture* texture = nullptr;
    int longSide = 0;  ///< pixels it was rasterised at
    size_t bytes = 0;
  };
  std::map<std::tuple<std::string, int, bool>, PictureTexture> pictures_;  ///< name, shape class, label
  size_t pictureBytes_ = 0;
  int rasterised_ = 0;
  std::set<SDL_Texture*> opaque_;
  std::map<std::tuple<std::string, int, uint32_t, int, int>, TextTexture> texts_;
  SDL_Texture* sparkle_ = nullptr;
  SDL_Texture* white_ = nullptr;
};

}  // namespace desktop
