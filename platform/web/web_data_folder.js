// The page's data folder (/data: the downloaded promotion and its icons) kept in the browser's
// IndexedDB between visits (linked as --pre-js). Before the game starts the kept files are
// copied into the page's file system; after that every file the game writes or deletes there is
// mirrored at once (diner_data_keep / diner_data_forget in web_platform.js). Each kept file carries its
// size and a checksum: one that fails them is dropped with one console line and the rest still load;
// storage that cannot be opened or read leaves an empty folder, said in one line. The prefs are kept
// apart (localStorage, web_prefs.cpp), so nothing here can cost the child's coins or unlocks.
var Module = typeof Module !== 'undefined' ? Module : {};
(function () {
  var kDatabase = 'diner-data', kStore = 'files', kFolder = '/data', kFormat = 1, kWaitMs = 8000;
  var db = null, toldUnkept = false;

  // A warning, or with `usual` a plain line (a first visit is no fault).
  var say = function (text, usual) {
    (usual ? console.log : console.warn)('diner: ' + text);
    (window.dinerLog = window.dinerLog || []).push('diner: ' + text);
  };
  // FNV-1a over the bytes: a copy changed or cut short does not pass.
  var checksum = function (bytes) {
    var h = 0x811c9dc5;
    for (var i = 0; i < bytes.length; i++) h = Math.imul(h ^ bytes[i], 0x01000193) >>> 0;
    return h;
  };
  // As the game's own rule for names in the data folder: relative, no empty, "." or ".." part.
  var safeName = function (name) {
    return typeof name === 'string' && name !== '' && name.indexOf('\0') < 0 &&
        name.split('/').every(function (p) { return p !== '' && p !== '.' && p !== '..'; });
  };
  var sound = function (name, kept) {
    return safeName(name) && kept !== null && typeof kept === 'object' && kept.v === kFormat &&
        kept.bytes instanceof Uint8Array && kept.bytes.length === kept.size && checksum(kept.bytes) === kept.sum;
  };
  var place = function (name, bytes) {
    var path = kFolder + '/' + name;
    FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
    FS.writeFile(path, bytes);
  };
  // Opens (or makes) the kept folder; a new one is said unless `quiet`.
  var open = function (then, failed, quiet) {
    var request;
    try {
      request = indexedDB.open(kDatabase, 1);
    } catch (e) {
      return failed(String(e && e.message || e));
    }
    request.onupgradeneeded = function (e) {
      request.result.createObjectStore(kStore);
      if (!e.oldVersion && !quiet)
        say('no data folder is kept in this browser yet (a first visit, or the browser\'s storage was cleared); ' +
            'this visit starts with an empty one', true);
    };
    request.onsuccess = function () {
      var database = request.result;
      // Another tab or the player clearing the site's storage: let go, so it can go ahead.
      database.onversionchange = function () {
        database.close();
        if (db === database) db = null;
      };
      then(database);
    };
    request.onerror = function () { failed(String(request.error && request.error.message || 'it did not open')); };
  };

  // Copies every sound kept file into the folder; `done(problem)` with a text when the store itself failed.
  var read = function (database, done) {
    var damaged = [], loaded = 0, tx;
    try {
      tx = database.transaction(kStore, 'readwrite');
      var cursor = tx.objectStore(kStore).openCursor();
      cursor.onsuccess = function () {
        var c = cursor.result;
        if (!c) return;
        var ok = sound(c.key, c.value);
        if (ok) {
          try {
            place(c.key, c.value.bytes);
            loaded++;
          } catch (e) {
            ok = false;
          }
        }
        if (!ok) {
          damaged.push(String(c.key));
          c.delete();
        }
        c.continue();
      };
    } catch (e) {
      return done(String(e && e.message || e));
    }
    tx.oncomplete = function () {
      if (damaged.length)
        say('kept file' + (damaged.length > 1 ? 's ' : ' ') + damaged.map(JSON.stringify).join(', ') +
            ' of the data folder failed ' + (damaged.length > 1 ? 'their' : 'its') +
            ' check and ' + (damaged.length > 1 ? 'were' : 'was') + ' dropped (fetched again when needed); ' +
            loaded + ' other file' + (loaded === 1 ? '' : 's') + ' loaded');
      done(null);
    };
    tx.onabort = function () { done(String(tx.error && tx.error.message || 'reading it stopped')); };
  };

  var load = function (finish) {
    var over = false;
    var end = function (database, problem) {
      if (over) {
        if (database) database.close();
        return;
      }
      over = true;
      clearTimeout(timer);
      db = database;
      if (problem) say(problem);
      finish();
    };
    var timer = setTimeout(function () {
      end(null, 'the data folder kept in this browser did not open within ' + kWaitMs / 1000 +
          ' s; this visit starts with an empty one and keeps nothing');
    }, kWaitMs);
    var cannot = function (why) {
      end(null, 'the data folder kept in this browser cannot be opened (' + why +
          '); this visit starts with an empty one and keeps nothing');
    };
    if (typeof indexedDB === 'undefined' || !indexedDB) return cannot('this browser has no IndexedDB');
    open(function (database) {
      read(database, function (problem) {
        if (!problem) return end(database, null);
        // The store itself does not read: it is cleared, so this visit and the next start clean.
        database.close();
        var again = function () {
          open(function (fresh) {
            end(fresh, 'the data folder kept in this browser did not read (' + problem +
                '); it was cleared and this visit starts with an empty one');
          }, cannot, true);
        };
        var gone = indexedDB.deleteDatabase(kDatabase);
        gone.onsuccess = again;
        gone.onerror = gone.onblocked = function () { cannot(problem); };
      });
    }, cannot);
  };

  var failedToKeep = function (name, why) {
    say('"' + name + '" could not be kept in this browser (' + why + '); it lasts for this visit only');
  };
  Module.dinerDataFolder = {
    keep: function (name, bytes) {
      if (!db) {
        if (!toldUnkept) say('the data folder is not kept in this browser this visit: "' + name + '" and later files last for this visit only');
        toldUnkept = true;
        return;
      }
      try {
        var tx = db.transaction(kStore, 'readwrite');
        tx.objectStore(kStore).put({v: kFormat, size: bytes.length, sum: checksum(bytes), bytes: bytes}, name);
        tx.onabort = function () { failedToKeep(name, String(tx.error && tx.error.message || 'the write stopped')); };
      } catch (e) {
        failedToKeep(name, String(e && e.message || e));
      }
    },
    forget: function (name) {
      if (!db) return;
      try {
        db.transaction(kStore, 'readwrite').objectStore(kStore).delete(name);
      } catch (e) {
        say('"' + name + '" could not be deleted from this browser (' + String(e && e.message || e) + ')');
      }
    },
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    addRunDependency('data folder');
    load(function () { removeRunDependency('data folder'); });
  });
})();
