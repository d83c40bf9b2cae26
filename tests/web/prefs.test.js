// What the page does around the game: sound that a phone starts muted comes on with the
// first touch, and a preference write the browser refuses is logged while play goes on.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const lib = require('./lib');

test('sound starts with the first touch on a phone that starts it muted', async (t) => {
  const server = await lib.startServer();
  const b = await lib.launch({phone: true, touch: true});
  t.after(async () => { await b.context.close(); server.stop(); });
  // Headless chromium lets pages play at once; a phone's browser does not.
  await b.page.addInitScript(() => {
    const Real = window.AudioContext;
    window.AudioContext = function(options) {
      const context = new Real(options);
      context.suspend();
      return context;
    };
    window.AudioContext.prototype = Real.prototype;
  });
  await b.page.goto(server.url);
  await lib.waitForGame(b.page);
  await b.page.waitForFunction(() => Module.pairlinkAudioState() === 'suspended', null, {timeout: 5000});
  // A touch on an empty part of the home screen.
  await b.page.touchscreen.tap(20, 20);
  await b.page.waitForFunction(() => Module.pairlinkAudioState() === 'running', null, {timeout: 5000});
});

test('a refused preference write is logged and the game plays on', async (t) => {
  const server = await lib.startServer();
  const b = await lib.launch({phone: true, touch: true});
  t.after(async () => { await b.context.close(); server.stop(); });
  await b.page.goto(server.url);
  await lib.waitForGame(b.page);
  // The browser's storage turns every write down, as a full disk or private mode does.
  await b.page.evaluate(() => {
    IDBDatabase.prototype.transaction = function() { throw new DOMException('no room', 'QuotaExceededError'); };
  });
  await lib.setPrefInt(b.page, 'Refused', 7);
  assert.ok(b.log.some((l) => /write was refused \(QuotaExceededError\)/.test(l)), b.log.join('\n'));
  assert.strictEqual(await lib.prefInt(b.page, 'Refused'), 7, 'the value is kept for this visit');
  // The game is not held by the refused write: it goes on to the board.
  const board = await lib.openBoard(b.page, 'touch');
  assert.ok(board.tiles.length > 0);
});
