// The page's Canvas 2D and Web Audio, as web_canvas.js implements them. Pixels are logical screen
// pixels, origin top-left; colours are 0..255; angles degrees clockwise on screen.
#pragma once

#include <cstdint>

extern "C" {
/// Sizes the canvas to the logical screen and places it on the page (CSS pixels).
void dc_layout(int logicalW, int logicalH, double boxX, double boxY, double boxW, double boxH);
/// Starts a frame: clears to the backdrop colour.
void dc_begin(int r, int g, int b);
/// A picture from straight RGBA pixels, with its label drawn over it (empty: none) at `labelPx`
/// centred on (labelX, labelY), shrunk to `labelMaxW`; `rim` gives light labels a dark edge.
int dc_picture_new(const uint8_t* rgba, int w, int h, const char* label, int r, int g, int b, int labelPx,
                   double labelX, double labelY, double labelMaxW, int rim);
void dc_picture_free(int id);
/// A picture from PNG file bytes, decoded by the browser in the background (refused when either
/// side is over `maxSide`); its id at once, drawn once dc_picture_state says it is decoded.
int dc_picture_decode(const uint8_t* png, int length, int maxSide);
/// 1 when the picture can be drawn, 0 while it is being decoded, -1 when it failed or is gone.
int dc_picture_state(int id);
/// Draws a picture centred at (cx, cy), w x h, turned by `angle`, mirrored, tinted (multiplied by
/// r, g, b) and faded; `fill` < 1 draws only that fraction from the left.
void dc_draw(int id, double cx, double cy, double w, double h, double angle, int flipX, int flipY, int r,
             int g, int b, double alpha, double fill);
/// A plain rectangle centred at (cx, cy), w x h, turned by `angle`, of one colour and opacity;
/// `fill` < 1 draws only that fraction from the left.
void dc_panel(double cx, double cy, double w, double h, double angle, int r, int g, int b, double alpha,
              double fill);
/// A text centred at (cx, cy): `px` high, wrapped at `wrapW` (0: one line), shrunk to `maxH` (0: any).
void dc_text(const char* text, int px, int r, int g, int b, double alpha, double wrapW, double maxH,
             double cx, double cy, double angle);
void dc_clip(double x, double y, double w, double h);
void dc_unclip();
/// One emoji drawn by the browser, trimmed to its visible pixels: malloc'ed RGBA, size in out2;
/// null when the browser draws nothing for it.
uint8_t* dc_emoji_glyph(const char* text, int* out2);
/// Waits until the browser has drawn what the frame asked for (the bench's frame time includes it).
void dc_flush();
/// The canvas's pixels (logical size) into `rgba` (w x h x 4 bytes).
void dc_read_pixels(uint8_t* rgba, int w, int h);

/// A synthesised clip (mono samples at `rate`) made ready to play; its id.
int da_clip_new(const float* samples, int count, int rate);
void da_play(double voice, int clip, double volume, int loop);
void da_stop(double voice);
void da_volume(double voice, double volume);
int da_playing(double voice);
void da_master(double volume);
}
