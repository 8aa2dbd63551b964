// The page side of the web player (app/web/canvas_calls.h): drawing on the Canvas 2D, Web Audio,
// and the player's input and frame loop (dinerStart, called once the game has booted).
mergeInto(LibraryManager.library, {
  $dinerPage__postset: 'dinerPage.texts = new Map(); dinerPage.voices = new Map();',
  $dinerPage: {
    canvas: null,
    ctx: null,
    pictures: {},  // id -> {canvas, tints}
    nextPicture: 1,
    texts: null,  // Maps are made in the postset: the library's objects are copied as text
    audio: null,
    master: null,
    masterVolume: 1,
    clips: {},
    nextClip: 1,
    voices: null,
    tofu: null,
    font: function (px) {
      return 'bold ' + px + 'px "DejaVu Sans", Verdana, Arial, sans-serif';
    },
    context: function () {
      var P = dinerPage;
      if (!P.ctx) {
        P.canvas = document.getElementById('canvas');
        P.ctx = P.canvas.getContext('2d', {alpha: false});
      }
      return P.ctx;
    },
    // A tinted copy of a picture (its colours multiplied, its alpha kept), made once per colour.
    tinted: function (pic, r, g, b) {
      if (r === 255 && g === 255 && b === 255) return pic.canvas;
      var key = r + ',' + g + ',' + b;
      var t = pic.tints.get(key);
      if (t) return t;
      if (pic.tints.size > 24) pic.tints.clear();
      t = document.createElement('canvas');
      t.width = pic.canvas.width;
      t.height = pic.canvas.height;
      var c = t.getContext('2d');
      c.drawImage(pic.canvas, 0, 0);
      c.globalCompositeOperation = 'multiply';
      c.fillStyle = 'rgb(' + key + ')';
      c.fillRect(0, 0, t.width, t.height);
      c.globalCompositeOperation = 'destination-in';
      c.drawImage(pic.canvas, 0, 0);
      pic.tints.set(key, t);
      return t;
    },
    // Lines of `text` at `px` that fit `wrap` pixels (0: as it is), breaking at spaces and newlines.
    lines: function (c, text, wrap) {
      var out = [];
      text.split('\n').forEach(function (para) {
        if (!wrap) return out.push(para);
        var line = '';
        para.split(' ').forEach(function (word) {
          var next = line ? line + ' ' + word : word;
          if (line && c.measureText(next).width > wrap) {
            out.push(line);
            line = word;
          } else {
            line = next;
          }
        });
        out.push(line);
      });
      return out;
    },
    // A text as a canvas: centred lines, light colours with a dark rim so they read on anything.
    renderText: function (text, px, r, g, b, wrap, maxH) {
      var P = dinerPage;
      var m = document.createElement('canvas').getContext('2d');
      var size = px, lines, lineH;
      for (var tries = 0;; tries++) {
        m.font = P.font(size);
        lines = P.lines(m, text, wrap);
        lineH = Math.ceil(size * 1.17);
        if (!(maxH > 0 && lines.length * lineH > maxH * 1.05 && size > 8 && tries < 8)) break;
        size = Math.max(8, Math.floor(size * 0.85));
      }
      var rim = (0.299 * r + 0.587 * g + 0.114 * b) / 255 > 0.7;
      var edge = rim ? Math.max(1, Math.floor(size / 14)) : 0;
      var w = 1;
      lines.forEach(function (l) { w = Math.max(w, Math.ceil(m.measureText(l).width)); });
      var cv = document.createElement('canvas');
      cv.width = w + 2 * edge + 2;
      cv.height = lines.length * lineH + 2 * edge;
      var c = cv.getContext('2d');
      c.font = P.font(size);
      c.textAlign = 'center';
      c.textBaseline = 'middle';
      c.lineJoin = 'round';
      lines.forEach(function (l, i) {
        var y = edge + lineH * (i + 0.5);
        if (rim) {
          c.strokeStyle = 'rgb(40,28,60)';
          c.lineWidth = 2 * edge;
          c.strokeText(l, cv.width / 2, y);
        }
        c.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
        c.fillText(l, cv.width / 2, y);
      });
      return cv;
    },
    // The emoji as the browser draws it, trimmed to its visible pixels; null when nothing shows.
    glyph: function (text) {
      var cv = document.createElement('canvas');
      cv.width = 160;
      cv.height = 160;
      var c = cv.getContext('2d', {willReadFrequently: true});
      c.font = '109px "Noto Color Emoji", "Apple Color Emoji", "Segoe UI Emoji", sans-serif';
      c.textAlign = 'center';
      c.textBaseline = 'middle';
      c.fillStyle = '#000';
      c.fillText(text, 80, 84);
      var d = c.getImageData(0, 0, 160, 160).data;
      var x0 = 160, y0 = 160, x1 = -1, y1 = -1;
      for (var y = 0; y < 160; y++)
        for (var x = 0; x < 160; x++)
          if (d[(y * 160 + x) * 4 + 3] > 8) {
            if (x < x0) x0 = x;
            if (x > x1) x1 = x;
            if (y < y0) y0 = y;
            if (y > y1) y1 = y;
          }
      if (x1 < x0) return null;
      var w = x1 - x0 + 1, h = y1 - y0 + 1;
      return {w: w, h: h, data: c.getImageData(x0, y0, w, h).data};
    },
    ensureAudio: function () {
      var P = dinerPage;
      if (P.audio) return P.audio;
      var AC = window.AudioContext || window.webkitAudioContext;
      if (!AC) return null;
      try {
        P.audio = new AC();
      } catch (e) {
        return null;
      }
      window.dinerAudio = P.audio;
      P.master = P.audio.createGain();
      P.master.gain.value = P.masterVolume;
      P.master.connect(P.audio.destination);
      return P.audio;
    },
  },

  dc_layout__deps: ['$dinerPage'],
  dc_layout: function (w, h, x, y, bw, bh) {
    var P = dinerPage;
    P.context();
    if (P.canvas.width !== w || P.canvas.height !== h) {
      P.canvas.width = w;
      P.canvas.height = h;
    }
    var s = P.canvas.style;
    s.left = x + 'px';
    s.top = y + 'px';
    s.width = bw + 'px';
    s.height = bh + 'px';
  },
  dc_begin__deps: ['$dinerPage'],
  dc_begin: function (r, g, b) {
    var c = dinerPage.context();
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    c.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    c.fillRect(0, 0, dinerPage.canvas.width, dinerPage.canvas.height);
  },
  dc_picture_new__deps: ['$dinerPage'],
  dc_picture_new: function (rgba, w, h, label, r, g, b, px, lx, ly, maxW, rim) {
    var P = dinerPage;
    var cv = document.createElement('canvas');
    cv.width = w;
    cv.height = h;
    var c = cv.getContext('2d');
    c.putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + w * h * 4)), w, h), 0, 0);
    var text = UTF8ToString(label);
    if (text) {
      // The picture's own label, shrunk until it fits the picture's width.
      var size = px;
      c.font = P.font(size);
      for (var i = 0; i < 6 && c.measureText(text).width > maxW && size > 6; i++) {
        size = Math.max(6, Math.min(size - 1, Math.floor(size * maxW / c.measureText(text).width)));
        c.font = P.font(size);
      }
      c.textAlign = 'center';
      c.textBaseline = 'middle';
      c.lineJoin = 'round';
      if (rim) {
        c.strokeStyle = 'rgb(40,28,60)';
        c.lineWidth = 2 * Math.max(1, Math.floor(size / 14));
        c.strokeText(text, lx, ly);
      }
      c.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
      c.fillText(text, lx, ly);
    }
    var id = P.nextPicture++;
    P.pictures[id] = {canvas: cv, tints: new Map(), failed: false};
    return id;
  },
  dc_picture_decode__deps: ['$dinerPage'],
  dc_picture_decode: function (png, length, maxSide) {
    var P = dinerPage, id = P.nextPicture++;
    var pic = {canvas: null, tints: new Map(), failed: false};
    P.pictures[id] = pic;
    var fail = function () { pic.failed = true; };
    if (typeof createImageBitmap !== 'function') {
      fail();
      return id;
    }
    // A copy: the game's memory may move while the browser decodes.
    var bytes = HEAPU8.slice(png, png + length);
    createImageBitmap(new Blob([bytes], {type: 'image/png'})).then(function (bitmap) {
      if (P.pictures[id] !== pic || bitmap.width < 1 || bitmap.height < 1 || bitmap.width > maxSide ||
          bitmap.height > maxSide) {
        bitmap.close();
        return fail();
      }
      var cv = document.createElement('canvas');
      cv.width = bitmap.width;
      cv.height = bitmap.height;
      cv.getContext('2d').drawImage(bitmap, 0, 0);
      bitmap.close();
      pic.canvas = cv;
    }, fail);
    return id;
  },
  dc_picture_state__deps: ['$dinerPage'],
  dc_picture_state: function (id) {
    var pic = dinerPage.pictures[id];
    return !pic || pic.failed ? -1 : pic.canvas ? 1 : 0;
  },
  dc_picture_free__deps: ['$dinerPage'],
  dc_picture_free: function (id) {
    delete dinerPage.pictures[id];
  },
  dc_draw__deps: ['$dinerPage'],
  dc_draw: function (id, cx, cy, w, h, angle, flipX, flipY, r, g, b, alpha, fill) {
    var P = dinerPage, pic = P.pictures[id];
    if (!pic || !pic.canvas || alpha <= 0) return;
    var c = P.ctx, img = P.tinted(pic, r, g, b);
    var a = angle * Math.PI / 180, cs = Math.cos(a), sn = Math.sin(a);
    var fx = flipX ? -1 : 1, fy = flipY ? -1 : 1;
    c.setTransform(cs * fx, sn * fx, -sn * fy, cs * fy, cx, cy);
    c.globalAlpha = alpha;
    if (fill >= 1) {
      c.drawImage(img, -w / 2, -h / 2, w, h);
    } else {
      c.drawImage(img, 0, 0, Math.max(1, img.width * fill), img.height, -w / 2, -h / 2, w * fill, h);
    }
  },
  dc_panel__deps: ['$dinerPage'],
  dc_panel: function (cx, cy, w, h, angle, r, g, b, alpha, fill) {
    var c = dinerPage.ctx, a = angle * Math.PI / 180, cs = Math.cos(a), sn = Math.sin(a);
    c.setTransform(cs, sn, -sn, cs, cx, cy);
    c.globalAlpha = alpha;
    c.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    c.fillRect(-w / 2, -h / 2, w * fill, h);
  },
  dc_text__deps: ['$dinerPage'],
  dc_text: function (text, px, r, g, b, alpha, wrap, maxH, cx, cy, angle) {
    var P = dinerPage, s = UTF8ToString(text);
    var key = s + '|' + px + '|' + r + ',' + g + ',' + b + '|' + Math.round(wrap) + '|' + Math.round(maxH);
    var cv = P.texts.get(key);
    if (!cv) {
      if (P.texts.size > 600) P.texts.clear();
      cv = P.renderText(s, px, r, g, b, Math.round(wrap), Math.round(maxH));
      P.texts.set(key, cv);
    }
    var c = P.ctx, a = angle * Math.PI / 180, cs = Math.cos(a), sn = Math.sin(a);
    c.setTransform(cs, sn, -sn, cs, cx, cy);
    c.globalAlpha = alpha;
    c.drawImage(cv, -cv.width / 2, -cv.height / 2);
  },
  dc_clip__deps: ['$dinerPage'],
  dc_clip: function (x, y, w, h) {
    var c = dinerPage.ctx;
    c.save();
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.beginPath();
    c.rect(x, y, w, h);
    c.clip();
  },
  dc_unclip__deps: ['$dinerPage'],
  dc_unclip: function () {
    dinerPage.ctx.restore();
  },
  dc_emoji_glyph__deps: ['$dinerPage'],
  dc_emoji_glyph: function (text, out) {
    var P = dinerPage;
    // A character no font has draws the browser's "missing" box: such a glyph counts as none.
    if (P.tofu === null) {
      var t = P.glyph('\u{10FFFD}');
      P.tofu = t ? t.w + 'x' + t.h + ':' + Array.prototype.slice.call(t.data, 0, 400).join(',') : '';
    }
    var g = P.glyph(UTF8ToString(text));
    if (!g) return 0;
    if (P.tofu && g.w + 'x' + g.h + ':' + Array.prototype.slice.call(g.data, 0, 400).join(',') === P.tofu) return 0;
    var p = _malloc(g.w * g.h * 4);
    HEAPU8.set(g.data, p);
    HEAP32[out >> 2] = g.w;
    HEAP32[(out >> 2) + 1] = g.h;
    return p;
  },
  dc_flush__deps: ['$dinerPage'],
  dc_flush: function () {
    dinerPage.context().getImageData(0, 0, 1, 1);  // reading a pixel makes the canvas draw its queue
  },
  dc_read_pixels__deps: ['$dinerPage'],
  dc_read_pixels: function (rgba, w, h) {
    var d = dinerPage.context().getImageData(0, 0, w, h).data;
    HEAPU8.set(d.subarray(0, w * h * 4), rgba);
  },

  da_clip_new__deps: ['$dinerPage'],
  da_clip_new: function (samples, count, rate) {
    var P = dinerPage, ac = P.ensureAudio();
    if (!ac) return 0;
    var buffer = ac.createBuffer(1, count, rate);
    buffer.getChannelData(0).set(HEAPF32.subarray(samples >> 2, (samples >> 2) + count));
    var id = P.nextClip++;
    P.clips[id] = buffer;
    return id;
  },
  da_play__deps: ['$dinerPage'],
  da_play: function (voice, clip, volume, loop) {
    var P = dinerPage, ac = P.audio, buffer = P.clips[clip];
    if (!ac || !buffer) return;
    var src = ac.createBufferSource(), gain = ac.createGain();
    src.buffer = buffer;
    src.loop = !!loop;
    gain.gain.value = volume;
    src.connect(gain);
    gain.connect(P.master);
    src.onended = function () {
      if (P.voices.get(voice) && P.voices.get(voice).src === src) P.voices.delete(voice);
    };
    P.voices.set(voice, {src: src, gain: gain});
    src.start();
  },
  da_stop__deps: ['$dinerPage'],
  da_stop: function (voice) {
    var v = dinerPage.voices.get(voice);
    if (!v) return;
    dinerPage.voices.delete(voice);
    try {
      v.src.stop();
    } catch (e) {}
  },
  da_volume__deps: ['$dinerPage'],
  da_volume: function (voice, volume) {
    var v = dinerPage.voices.get(voice);
    if (v) v.gain.gain.value = volume;
  },
  da_playing__deps: ['$dinerPage'],
  da_playing: function (voice) {
    return dinerPage.voices.has(voice) ? 1 : 0;
  },
  da_master__deps: ['$dinerPage'],
  da_master: function (volume) {
    dinerPage.masterVolume = volume;
    if (dinerPage.master) dinerPage.master.gain.value = volume;
  },
});
