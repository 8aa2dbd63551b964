// Pictures rasterised once per picture and size class, as the desktop's art cache does, and handed
// to the page as canvases.
#include "app/web/web_art.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/draw/sparkle_art.h"
#include "app/web/canvas_calls.h"

namespace web {
namespace {

// Past this the pictures start afresh (a scene change rebuilds what it needs within a frame or two).
constexpr size_t kPictureBudget = 48u << 20;  // bytes of picture pixels

}  // namespace

// Turns a picture name and a drawing size into the id of a canvas held by the page, rasterising
// only when no kept canvas will do. Picture tries a decoded file first, then its own cache, and
// last builds pixels from shapes, emoji layers or both. Glyph feeds the emoji path and remembers
// each browser answer. The ids are owned here, and a later Picture call may free one handed out
// earlier, so draw with an id before asking for the next.
WebArt::WebArt(const std::string& spritesJson) : table_(desktop::LoadArtTable(spritesJson, &problems_)) {}

const desktop::Pixels* WebArt::Glyph(const std::string& text) {
  // An empty slot is an answer too: an emoji the browser could not draw is not asked for again.
  // Map nodes stay put, so the returned pointer survives later insertions.
  if (auto it = glyphs_.find(text); it != glyphs_.end()) return it->second ? &*it->second : nullptr;
  std::optional<desktop::Pixels>& slot = glyphs_[text];
  int size[2] = {0, 0};
  uint8_t* rgba = dc_emoji_glyph(text.c_str(), size);
  if (rgba && size[0] > 0 && size[1] > 0) {
    desktop::Pixels px;
    px.width = size[0];
    px.height = size[1];
    px.rgba.assign(rgba, rgba + static_cast<size_t>(size[0]) * size[1] * 4);
    slot = std::move(px);
  }
  std::free(rgba);
  return slot ? &*slot : nullptr;
}

// All or nothing: one missing layer sends the whole picture back to its shapes.
bool WebArt::DrawsEmoji(const desktop::PictureArt& art) {
  if (art.emoji.empty()) return false;
  for (const desktop::EmojiLayer& l : art.emoji)
    if (!Glyph(l.text)) return false;
  return true;
}

void WebArt::SetFileFolder(const std::string& folder, std::function<void(const std::string&)> log) {
  files_ = std::make_unique<WebFilePictures>(folder, std::move(log));
}

int WebArt::Picture(const std::string& name, float width, float height, bool withLabel) {
  // A table entry wins over a file of the same name. A pending file returns id 0, so nothing is
  // drawn yet; a failed one falls through to the unknown picture.
  if (files_ && table_.count(name) == 0) {
    WebFilePictures::Found file = files_->Get(name);
    if (file.id || file.pending) return file.id;
  }
  desktop::PictureSize fit = desktop::PictureSizeFor(width, height);
  int longSide = fit.longSide;
  auto key = std::make_tuple(name, fit.shapeClass, withLabel);
  auto it = pictures_.find(key);
  // A larger canvas serves smaller requests: one made at 256 answers 128, while 512 frees and
  // replaces it.
  if (it != pictures_.end() && it->second.longSide >= longSide) return it->second.id;
  if (it != pictures_.end()) {
    dc_picture_free(it->second.id);
    bytes_ -= it->second.bytes;
    pictures_.erase(it);
  }
  // Tested before the new picture is added, so the total can pass the budget by that picture's
  // size.
  if (bytes_ > kPictureBudget) {
    for (auto& [k, p] : pictures_) dc_picture_free(p.id);
    pictures_.clear();
    bytes_ = 0;
  }
  int w = fit.width, h = fit.height;
  auto entry = table_.find(name);
  desktop::PictureArt art = entry != table_.end() ? entry->second : desktop::UnknownArt(name);
  if (!withLabel && art.texted) art = *art.texted;

  // The shapes, or the emoji layers (over the shapes with "withParts") when the browser has them.
  bool emoji = DrawsEmoji(art);
  desktop::Pixels px;
  if (!emoji || art.emojiOverParts) {
    px = desktop::Rasterise(art, w, h);
  } else {
    px.width = w, px.height = h;
    px.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
  }
  float box[4];
  desktop::ContentBox(art, px.width, px.height, box);
  if (emoji)
    for (const desktop::EmojiLayer& l : art.emoji)
      if (const desktop::Pixels* g = Glyph(l.text)) desktop::DrawEmojiLayer(px, *g, l, box);
  ++rasterised_;

  std::string label = withLabel && !emoji ? art.label : "";
  // The cap comes after the floor of 6: labelSize 0.3 on a content box 100 high gives 30, and a
  // labelMax of 24 makes it 24.
  int size = std::max(6, static_cast<int>(art.labelSize * box[3]));
  if (art.labelMax > 0) size = std::min(size, static_cast<int>(art.labelMax));
  const desktop::Rgba& c = art.labelColor;
  // Weighted brightness: yellow (1, 1, 0) gives 0.886 and gets the rim, pure green 0.587 does not.
  bool rim = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > 0.7f;
  int id = dc_picture_new(px.rgba.data(), px.width, px.height, label.c_str(), int(c.r * 255), int(c.g * 255),
                          int(c.b * 255), size, box[0] + box[2] / 2, box[1] + art.labelY * box[3],
                          box[2] * 0.92f, rim ? 1 : 0);
  pictures_[key] = {id, longSide, px.rgba.size()};
  bytes_ += px.rgba.size();
  return id;
}

// Kept outside pictures_, so emptying that cache leaves this id valid.
int WebArt::Sparkle() {
  if (sparkle_) return sparkle_;
  constexpr int kSide = drawing::kSparkleSide;
  desktop::Pixels px = desktop::Rasterise(drawing::SparkleArt(), kSide, kSide);
  sparkle_ = dc_picture_new(px.rgba.data(), kSide, kSide, "", 0, 0, 0, 0, 0, 0, 0, 0);
  return sparkle_;
}

}  // namespace web
