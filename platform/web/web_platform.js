// The browser side of the web platform (platform/web/browser.h): localStorage, the data folder kept
// in the browser (web_data_folder.js), the clock, fetch, the console, and the page's placeholder ad.
// Linked with --js-library.
mergeInto(LibraryManager.library, {
  $dinerText: function (s) {
    var n = lengthBytesUTF8(s) + 1;
    var p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
  },

  diner_storage_get__deps: ['$dinerText'],
  diner_storage_get: function (key) {
    try {
      var v = window.localStorage.getItem(UTF8ToString(key));
      return v === null ? 0 : dinerText(v);
    } catch (e) {
      return 0;
    }
  },
  diner_storage_set: function (key, value) {
    try {
      window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
      return 1;
    } catch (e) {
      return 0;  // storage full or switched off: the store keeps the value and retries
    }
  },
  diner_storage_remove: function (key) {
    try {
      window.localStorage.removeItem(UTF8ToString(key));
    } catch (e) {}
  },
  diner_storage_keys__deps: ['$dinerText'],
  diner_storage_keys: function (prefix) {
    var p = UTF8ToString(prefix), out = '';
    try {
      for (var i = 0; i < window.localStorage.length; i++) {
        var k = window.localStorage.key(i);
        if (k !== null && k.indexOf(p) === 0 && k.indexOf('\n') < 0) out += k + '\n';
      }
    } catch (e) {}
    return dinerText(out);
  },

  diner_data_keep: function (name, bytes, length) {
    if (Module.dinerDataFolder) Module.dinerDataFolder.keep(UTF8ToString(name), HEAPU8.slice(bytes, bytes + length));
  },
  diner_data_forget: function (name) {
    if (Module.dinerDataFolder) Module.dinerDataFolder.forget(UTF8ToString(name));
  },

  diner_local_time: function (out) {
    var d = new Date();
    var v = [d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getHours(), d.getMinutes(), d.getSeconds()];
    for (var i = 0; i < 6; i++) HEAP32[(out >> 2) + i] = v[i];
  },
  diner_console: function (level, text) {
    var s = UTF8ToString(text);
    if (level > 0) console.warn(s); else console.log(s);
    if (window.dinerLog) window.dinerLog.push(s);  // the page keeps the lines for its tests
  },

  diner_fetch: function (id, url) {
    var u = UTF8ToString(url);
    var answer = function (ok, status, bytes, error) {
      var p = 0, n = bytes ? bytes.length : 0;
      if (n) {
        p = _malloc(n);
        HEAPU8.set(bytes, p);
      }
      var e = dinerText(error || '');
      Module['_diner_web_fetched'](id, ok ? 1 : 0, status, p, n, e);
      if (p) _free(p);
      _free(e);
    };
    fetch(u, {cache: 'no-store'}).then(function (r) {
      return r.arrayBuffer().then(function (b) {
        answer(r.ok, r.status, new Uint8Array(b), r.ok ? '' : 'HTTP ' + r.status);
      });
    }).catch(function (err) {
      answer(false, 0, null, String(err && err.message || err));
    });
  },
  diner_fetch__deps: ['$dinerText'],
  diner_ping: function (id, host) {
    var h = UTF8ToString(host), t0 = performance.now();
    var done = function (ok) {
      Module['_diner_web_pinged'](id, ok ? 1 : 0, ok ? Math.round(performance.now() - t0) : 0);
    };
    if (!navigator.onLine || !/^[A-Za-z0-9.\-:\[\]]{1,253}$/.test(h)) {
      setTimeout(function () { done(false); }, 0);
      return;
    }
    fetch('https://' + h + '/', {mode: 'no-cors', cache: 'no-store'}).then(function () { done(true); },
                                                                         function () { done(false); });
  },
  diner_online: function () {
    return navigator.onLine ? 1 : 0;
  },
  diner_memory_mb: function () {
    return Math.round((navigator.deviceMemory || 2) * 1024);
  },
  diner_open_url: function (url) {
    var u = UTF8ToString(url);
    if (!/^https?:\/\/[^\s]*$/i.test(u)) {
      console.warn('diner: open_url refused (not an http or https address): ' + u);
      return;
    }
    window.open(u, '_blank', 'noopener');
  },
  diner_vibrate: function (ms) {
    if (navigator.vibrate) navigator.vibrate(ms);
  },
  diner_toast: function (text) {
    var s = UTF8ToString(text);
    var t = document.createElement('div');
    t.className = 'diner-toast';
    t.textContent = s;
    document.body.appendChild(t);
    setTimeout(function () { t.remove(); }, 2500);
  },
  diner_share: function (subject, text) {
    var data = {title: UTF8ToString(subject), text: UTF8ToString(text)};
    if (navigator.share) navigator.share(data).catch(function () {});
  },

  // The placeholder ad: a panel over the page; a rewarded one counts down and pays only when it
  // ran to its end. The page's back key closes it as its close button does (Module.dinerCloseAd).
  diner_show_ad: function (token, rewarded, seconds) {
    if (Module.dinerCloseAd) Module.dinerCloseAd();
    var shade = document.createElement('div');
    shade.className = 'diner-ad';
    shade.innerHTML = '<div class="diner-ad-panel"><div class="diner-ad-title">Ad</div>' +
        '<div class="diner-ad-kind"></div><div class="diner-ad-line"></div>' +
        '<div class="diner-ad-bar"><div></div></div></div><button class="diner-ad-close" aria-label="Close">\u2715</button>';
    shade.querySelector('.diner-ad-kind').textContent = rewarded ? 'Rewarded video' : 'Advertisement';
    if (!rewarded) shade.querySelector('.diner-ad-bar').style.display = 'none';
    document.body.appendChild(shade);
    var start = performance.now(), timer = 0;
    var tick = function () {
      var t = (performance.now() - start) / 1000;
      if (rewarded) {
        var left = Math.max(0, seconds - t);
        shade.querySelector('.diner-ad-line').textContent =
            left > 0 ? 'Reward in ' + Math.ceil(left) + ' s' : 'Reward earned! Close to collect';
        shade.querySelector('.diner-ad-bar div').style.width = Math.min(100, 100 * t / seconds) + '%';
      }
    };
    tick();
    timer = setInterval(tick, 100);
    var close = function () {
      clearInterval(timer);
      shade.remove();
      Module.dinerCloseAd = null;
      var ran = !rewarded || (performance.now() - start) / 1000 >= seconds;
      Module['_diner_web_ad_finished'](token, ran ? 1 : 0);
      return true;
    };
    Module.dinerCloseAd = close;
    var button = shade.querySelector('.diner-ad-close');
    button.addEventListener('pointerdown', function (e) { e.stopPropagation(); });
    button.addEventListener('click', function (e) { e.stopPropagation(); close(); });
  },
});
