// Runs inside pairlink.js before the game: reads the player's preferences from IndexedDB
// before main() (a run dependency holds the start), and writes each change in its own
// transaction with strict durability. The game does not step while a write is pending
// (Module.pairlinkPrefs.pending()), so it never runs ahead of what is on disk.
Module.pairlinkPrefs = (function() {
  var DB_NAME = 'pairlink', STORE = 'prefs';
  var db = null, entries = [], pending = 0, refusedOnce = false;

  function refused(why) {
    // Play goes on with the value kept in memory; the log says what was not kept.
    err('Preferences: a write was refused (' + why + '); the change lasts until the page closes');
    refusedOnce = true;
  }

  function write(change) {
    if (!db) {
      if (!refusedOnce) refused('no IndexedDB in this browser');
      return;
    }
    var tx;
    try {
      tx = db.transaction(STORE, 'readwrite', {durability: 'strict'});
      change(tx.objectStore(STORE));
    } catch (e) {
      refused(e && e.name ? e.name : String(e));
      return;
    }
    pending++;
    var done = false;
    function finish(ok) {
      if (done) return;
      done = true;
      pending--;
      if (!ok) refused(tx.error ? tx.error.name : 'aborted');
    }
    tx.oncomplete = function() { finish(true); };
    tx.onabort = tx.onerror = function() { finish(false); };
  }

  function open(ready) {
    if (typeof indexedDB === 'undefined') return ready();
    if (navigator.storage && navigator.storage.persist) {
      // Persistent storage keeps the browser from clearing the progress to free space.
      navigator.storage.persist().catch(function() {});
    }
    var request;
    try {
      request = indexedDB.open(DB_NAME, 1);
    } catch (e) {
      err('Preferences: IndexedDB cannot be opened (' + e + ')');
      return ready();
    }
    request.onupgradeneeded = function() { request.result.createObjectStore(STORE); };
    request.onerror = request.onblocked = function() {
      err('Preferences: IndexedDB cannot be opened (' + (request.error ? request.error.name : 'blocked') + ')');
      ready();
    };
    request.onsuccess = function() {
      var opened = request.result;
      var tx = opened.transaction(STORE, 'readonly'), store = tx.objectStore(STORE);
      var keys = store.getAllKeys(), values = store.getAll();
      tx.oncomplete = function() {
        for (var i = 0; i < keys.result.length; i++) {
          var v = values.result[i];
          if (v && typeof v === 'object') entries.push([String(keys.result[i]), v.k, v.v]);
        }
        db = opened;
        ready();
      };
      tx.onabort = tx.onerror = function() {
        err('Preferences: the stored entries cannot be read (' + (tx.error ? tx.error.name : '') + ')');
        ready();
      };
    };
  }

  return {
    open: open,
    available: function() { return db !== null; },
    entriesJson: function() { return JSON.stringify(entries); },
    pending: function() { return pending; },
    put: function(key, kind, value) { write(function(s) { s.put({k: kind, v: value}, key); }); },
    remove: function(key) { write(function(s) { s.delete(key); }); },
    clear: function() { write(function(s) { s.clear(); }); },
  };
})();

// Browsers start sound suspended until the player acts; the page calls this on each of the
// first touches, clicks and keys until the sound runs.
Module.pairlinkResumeAudio = function() {
  try {
    if (typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx.state === 'suspended') {
      AL.currentCtx.audioCtx.resume();
    }
  } catch (e) {}
};

// 'running', 'suspended' or 'none' (no sound output): for the page and its tests.
Module.pairlinkAudioState = function() {
  return typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.audioCtx.state : 'none';
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  addRunDependency('pairlink-prefs');
  Module.pairlinkPrefs.open(function() { removeRunDependency('pairlink-prefs'); });
});
