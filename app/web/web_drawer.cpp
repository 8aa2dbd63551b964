// The page's back end of the draw list: each item a Canvas 2D call, clipped to the masks it asks for.
#include "app/web/web_drawer.h"

#include "app/web/canvas_calls.h"

namespace web {

using drawing::DrawItem;

void WebDrawer::Draw(const engine::Runtime& rt) {
  drawn_ = 0;
  dc_begin(120, 200, 245);  // a sky-blue backdrop behind every scene
  drawing::BuildDrawList(rt, list_);
  for (const DrawItem& d : list_.items)
    if (Paint(d) && d.counted()) ++drawn_;
}

bool WebDrawer::Paint(const DrawItem& d) {
  switch (d.kind) {
    case DrawItem::Kind::Text:
      dc_text(d.name->c_str(), d.px, d.r, d.g, d.b, d.alpha, d.wrap, d.maxHeight, d.cx, d.cy, d.angle);
      return true;
    case DrawItem::Kind::Sparkle:
      dc_draw(art_.Sparkle(), d.cx, d.cy, d.w, d.h, d.angle, 0, 0, d.r, d.g, d.b, d.alpha, 1);
      return true;
    case DrawItem::Kind::Panel:
    case DrawItem::Kind::Picture:
      break;
  }
  int id = d.kind == DrawItem::Kind::Panel ? 0 : art_.Picture(*d.name, d.artW, d.artH, d.withLabel);
  if ((d.kind == DrawItem::Kind::Picture && !id) || d.fill <= 0) return false;
  auto paint = [&] {
    if (id)
      dc_draw(id, d.cx, d.cy, d.w, d.h, d.angle, d.flipX, d.flipY, d.r, d.g, d.b, d.alpha, d.fill);
    else
      dc_panel(d.cx, d.cy, d.w, d.h, d.angle, d.r, d.g, d.b, d.alpha, d.fill);
  };
  if (d.clip == drawing::Clip::None) {
    paint();
    return true;
  }
  for (const drawing::PixelRect& r : list_.ClipRects(d.clip)) {
    dc_clip(r.x, r.y, r.w, r.h);
    paint();
    dc_unclip();
  }
  return true;
}

}  // namespace web
