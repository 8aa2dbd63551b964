// Pictures from shape descriptions: the sprite table's entries parsed and rasterised to RGBA.
// No SDL here, so the art can be tested without a window.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace desktop {

/// Straight (not premultiplied) RGBA, each 0..1.
struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;
};

/// One shape of a picture. Coordinates are fractions of the picture box, y down.
struct ShapePart {
  enum class Kind { Box, Ellipse, Dome, Ring, Polygon, Line, Star };
  Kind kind = Kind::Box;
  float x = 0, y = 0, w = 1, h = 1;             ///< the part's box
  float radius = 0.3f;                          ///< box: corner radius as a fraction of half the short side
  float thickness = 0.15f;                      ///< ring and line: fraction of the picture's short side
  float inner = 0.45f;                          ///< star: inner radius as a fraction of the outer one
  int points = 5;                               ///< star: number of tips
  float rotate = 0;                             ///< degrees, clockwise, about the part's centre
  std::vector<std::pair<float, float>> path;    ///< polygon corners or line points (picture fractions)
  std::vector<std::pair<float, float>> copies;  ///< extra copies at these offsets (picture fractions)
  Rgba fill;
  std::optional<Rgba> fill2;    ///< bottom colour of a top-to-bottom gradient
  std::optional<Rgba> outline;  ///< none: no outline
  float outlineWidth = 0.025f;  ///< fraction of the picture's short side
};

/// One colour-emoji glyph of a picture, placed in the picture box (fractions, y down).
struct EmojiLayer {
  std::string text;                                  ///< UTF-8: one emoji
  float x = 0, y = 0, w = 1, h = 1;                  ///< where the glyph goes
  float cropX = 0, cropY = 0, cropW = 1, cropH = 1;  ///< the part of the glyph used (glyph fractions)
  bool flipX = false, flipY = false;                 ///< mirrored left-right / upside down
  float rotate = 0;                                  ///< degrees, clockwise, about the layer's centre
  bool grey = false;         ///< drawn in greys (before the tint): a locked or missed thing
  std::optional<Rgba> tint;  ///< multiplies the glyph's colours and opacity
  float lighten = 0;         ///< 0..1: mixes the colours toward white (after the tint)
  bool stretch = false;      ///< fill the box; otherwise the glyph keeps its shape, centred
};

/// A picture: shapes drawn in order, an optional label, and an optional fixed shape for the
/// content (round things stay round on wide sprites).
struct PictureArt {
  std::vector<ShapePart> parts;
  std::string label;
  Rgba labelColor{1, 1, 1, 1};
  float labelSize = 0.42f;  ///< fraction of the picture height
  float labelY = 0.5f;      ///< centre of the label, fraction of the height
  float labelMax = 0;       ///< > 0: the label's size in texture pixels at most (big placeholder tiles)
  float fit = 0;            ///< > 0: content is laid out in a box of this width/height, centred
  /// Colour emoji drawn in order, in place of the shapes and the label when the emoji font has
  /// every glyph (the shapes are the look without it).
  std::vector<EmojiLayer> emoji;
  bool emojiOverParts = false;  ///< "withParts": the emoji are drawn over the shapes, not instead
  /// The look when the scene writes its own text on the picture ("whenTexted"; a round icon
  /// button becomes a pill that the text fits on). Null: the same shapes without the label.
  std::shared_ptr<const PictureArt> texted;
};

/// Parses one sprite-table entry; `error` names what is wrong (the entry then draws as unknown).
std::optional<PictureArt> ParseArt(const nlohmann::json& entry, std::string* error = nullptr);

/// A labelled rounded box in a colour derived from the name: the look of a picture without an entry.
PictureArt UnknownArt(const std::string& name);

/// "#rrggbb" or "#rrggbbaa"; nullopt when malformed.
std::optional<Rgba> ParseColour(const std::string& text);

/// Every entry of a sprite table file (broken entries are left out and reported through `log`).
std::map<std::string, PictureArt> LoadArtTable(const std::string& file, std::vector<std::string>* problems);

/// RGBA8 pixels, row-major from the top-left.
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

/// Rasterises the shapes (not the label) into width x height pixels with soft edges.
Pixels Rasterise(const PictureArt& art, int width, int height);

/// Draws one glyph image (`glyph`, straight RGBA) over `px` as `layer` says, inside the content
/// box `box` (pixels: x, y, w, h). Sampled bilinearly, so any glyph size fits any picture size.
void DrawEmojiLayer(Pixels& px, const Pixels& glyph, const EmojiLayer& layer, const float box[4]);

/// True when a pixel has the colour of the unknown-picture marker (a magenta band along the top
/// of every placeholder box; no drawn picture uses it), so a screenshot can be searched for it.
inline bool IsMarkerColour(uint8_t r, uint8_t g, uint8_t b) {
  return r >= 245 && g <= 12 && b >= 245;
}

/// The pixel box the content occupies inside width x height (`fit` applied): x, y, w, h.
void ContentBox(const PictureArt& art, int width, int height, float box[4]);

/// How a picture cache files a picture drawn at a size: one entry per picture and shape class
/// (the short side in sixteenths of the long one, negative when upright), rasterised at the
/// largest size asked for so far, a power of two from 64 to 512 on the long side. A picture that
/// grows in a pop-in tween is drawn a few times at most, and smaller uses scale it down.
struct PictureSize {
  int shapeClass = 0;         ///< part of the cache key
  int longSide = 0;           ///< pixels on the long side
  int width = 0, height = 0;  ///< the size to rasterise at
};
PictureSize PictureSizeFor(float width, float height);

}  // namespace desktop
