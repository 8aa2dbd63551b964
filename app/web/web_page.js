// The page's start-up and input (linked as --pre-js): the address's query as the game's arguments,
// remote settings fetched beside the page, then the frame loop, the finger, the back key and tilt.
var Module = typeof Module !== 'undefined' ? Module : {};
window.dinerLog = window.dinerLog || [];
// Script errors go into the log as well, so a test sees what broke.
window.addEventListener('error', function (e) { window.dinerLog.push('error: ' + e.message); });
window.addEventListener('unhandledrejection', function (e) { window.dinerLog.push('error: ' + e.reason); });

(function () {
  var query = new URLSearchParams(window.location.search);
  var args = [];
  [['scene', '--scene'], ['seed', '--seed'], ['bench', '--bench-frames'], ['ads', '--ads']].forEach(function (p) {
    if (query.has(p[0])) args.push(p[1], query.get(p[0]));
  });
  Module.arguments = args;
  Module.print = function (s) { console.log(s); };
  Module.printErr = function (s) { console.warn(s); window.dinerLog.push(s); };
  Module.canvas = document.getElementById('canvas');

  // Remote settings: remote.json next to the page, when there is one.
  // Pushed, not set: the data package's own loader is queued there too.
  Module.preRun = Module.preRun || [];
  Module.postRun = Module.postRun || [];
  Module.preRun.push(function () {
    FS.mkdirTree('/data');  // the kept data folder's loader may have made it
    addRunDependency('remote.json');
    var done = function () { removeRunDependency('remote.json'); };
    fetch('remote.json', {cache: 'no-store'}).then(function (r) {
      return r.ok ? r.text() : null;
    }).then(function (text) {
      if (text !== null) FS.writeFile('/data/remote.json', text);
      done();
    }, done);
  });

  Module.postRun.push(function () {
    var canvas = document.getElementById('canvas');
    var loading = document.getElementById('loading');
    if (loading) loading.remove();
    var call = function (name) {
      var f = Module['_' + name];
      return f ? f.apply(null, Array.prototype.slice.call(arguments, 1)) : undefined;
    };
    var layout = function () { call('diner_web_layout', window.innerWidth, window.innerHeight); };
    window.addEventListener('resize', layout);
    layout();

    // The finger: one pointer at a time, in the canvas's logical pixels. A press and a release
    // between two frames are both queued, so a quick tap clicks.
    var toLogical = function (clientX, clientY) {
      var r = canvas.getBoundingClientRect();
      return [(clientX - r.left) * canvas.width / Math.max(1, r.width),
              (clientY - r.top) * canvas.height / Math.max(1, r.height)];
    };
    var resumeAudio = function () {
      var ac = window.dinerAudio;
      if (ac && ac.state === 'suspended') ac.resume();
    };
    var finger = null;
    var press = function (id, x, y) {
      if (finger !== null) return;
      finger = id;
      var p = toLogical(x, y);
      call('diner_web_pointer', 0, p[0], p[1]);
      resumeAudio();
    };
    var move = function (id, x, y) {
      if (finger !== id) return;
      var p = toLogical(x, y);
      call('diner_web_pointer', 1, p[0], p[1]);
    };
    var release = function (id, x, y) {
      if (finger !== id) return;
      finger = null;
      var p = toLogical(x, y);
      call('diner_web_pointer', 2, p[0], p[1]);
    };
    if (window.PointerEvent) {
      canvas.addEventListener('pointerdown', function (e) {
        if (!e.isPrimary || e.button > 0) return;
        e.preventDefault();
        try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
        press(e.pointerId, e.clientX, e.clientY);
      });
      canvas.addEventListener('pointermove', function (e) { move(e.pointerId, e.clientX, e.clientY); });
      canvas.addEventListener('pointerup', function (e) { release(e.pointerId, e.clientX, e.clientY); });
      canvas.addEventListener('pointercancel', function (e) { release(e.pointerId, e.clientX, e.clientY); });
    } else {
      // Older touch browsers: touch events, and the mouse.
      var first = function (e) { return e.changedTouches[0]; };
      canvas.addEventListener('touchstart', function (e) {
        e.preventDefault();
        var t = first(e);
        press('t' + t.identifier, t.clientX, t.clientY);
      }, {passive: false});
      canvas.addEventListener('touchmove', function (e) {
        e.preventDefault();
        for (var i = 0; i < e.changedTouches.length; i++) {
          var t = e.changedTouches[i];
          move('t' + t.identifier, t.clientX, t.clientY);
        }
      }, {passive: false});
      var end = function (e) {
        for (var i = 0; i < e.changedTouches.length; i++) {
          var t = e.changedTouches[i];
          release('t' + t.identifier, t.clientX, t.clientY);
        }
      };
      canvas.addEventListener('touchend', end);
      canvas.addEventListener('touchcancel', end);
      canvas.addEventListener('mousedown', function (e) { if (e.button === 0) press('m', e.clientX, e.clientY); });
      window.addEventListener('mousemove', function (e) { move('m', e.clientX, e.clientY); });
      window.addEventListener('mouseup', function (e) { release('m', e.clientX, e.clientY); });
    }
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

    // The back key: Escape, and the browser's back (the page keeps one entry of its own to go back from).
    var back = function () {
      if (Module.dinerCloseAd) return Module.dinerCloseAd();
      call('diner_web_back');
    };
    history.pushState({diner: true}, '');
    window.addEventListener('popstate', function () {
      back();
      history.pushState({diner: true}, '');
    });
    // Tilt: the Left and Right arrow keys (held), a mouse-wheel notch for a moment, or the device.
    var kTilt = 0.5, wheelTimer = 0;
    window.addEventListener('keydown', function (e) {
      if (e.key === 'Escape' || e.key === 'GoBack' || e.key === 'BrowserBack') {
        e.preventDefault();
        if (!e.repeat) back();
      } else if (e.key === 'ArrowLeft') {
        call('diner_web_tilt', -kTilt);
      } else if (e.key === 'ArrowRight') {
        call('diner_web_tilt', kTilt);
      }
      resumeAudio();
    });
    window.addEventListener('keyup', function (e) {
      if (e.key === 'ArrowLeft' || e.key === 'ArrowRight') call('diner_web_tilt', 0);
    });
    window.addEventListener('wheel', function (e) {
      if (!e.deltaY) return;
      call('diner_web_tilt', e.deltaY > 0 ? -kTilt : kTilt);
      clearTimeout(wheelTimer);
      wheelTimer = setTimeout(function () { call('diner_web_tilt', 0); }, 250);
    }, {passive: true});
    window.addEventListener('devicemotion', function (e) {
      var g = e.accelerationIncludingGravity;
      if (!g || g.x === null) return;
      // The game's x runs along the screen's long side, which is the device's y in landscape.
      var angle = (screen.orientation && screen.orientation.angle) || window.orientation || 0;
      var x = angle === 90 ? -g.y : angle === -90 || angle === 270 ? g.y : g.x;
      call('diner_web_tilt', -x / 9.81);
    });

    // For the page's tests and a curious developer's console.
    window.diner = {
      probe: function (name) { return JSON.parse(Module.ccall('diner_web_probe', 'string', ['string'], [name])); },
      prefInt: function (key) { return Module.ccall('diner_web_pref_int', 'number', ['string'], [key]); },
      setPrefInt: function (key, v) { Module.ccall('diner_web_set_pref_int', null, ['string', 'number'], [key, v]); },
    };

    // Fixed steps of 1/60 s, drawn on the browser's animation frames.
    var frame = function (t) {
      call('diner_web_frame', t);
      window.dinerFrames = (window.dinerFrames || 0) + 1;
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  });
})();
