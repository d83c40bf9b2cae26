// The level clock stands still while the page is hidden (another app in front, screen off).
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const lib = require('./lib');

async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', {get: () => h, configurable: true});
    Object.defineProperty(document, 'visibilityState', {get: () => (h ? 'hidden' : 'visible'), configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('a hidden page stops the level clock, and showing it starts the clock again', async (t) => {
  const server = await lib.startServer();
  const b = await lib.launch({phone: true, touch: true});
  t.after(async () => { await b.context.close(); server.stop(); });
  await b.page.goto(server.url);
  await lib.waitForGame(b.page);
  await lib.openBoard(b.page, 'touch');
  const running = await lib.until(b.page, (p) => p.levelTime > 0.3, 'the level clock to run');

  const logBefore = b.log.length;
  await setHidden(b.page, true);
  const hiddenAt = (await lib.probe(b.page)).levelTime;
  // A hidden page may be closed without another word: the level is kept as it stands.
  assert.ok(b.log.slice(logBefore).some((l) => l.includes('Level kept')), 'the level was not kept when the page was hidden');
  await b.page.waitForTimeout(2000);
  const stillHidden = (await lib.probe(b.page)).levelTime;
  assert.ok(stillHidden - hiddenAt < 0.05, `the clock ran ${stillHidden - hiddenAt} s while hidden`);

  // Shown again, the clock runs on from where it stood: it never gains more than the time
  // since the page came back (a busy machine may give it less, never the time away).
  const shownAt = Date.now();
  await setHidden(b.page, false);
  const shown = await lib.until(b.page, (p) => p.levelTime > stillHidden + 0.8, 'the clock to run again');
  const sinceShown = (Date.now() - shownAt) / 1000;
  assert.ok(shown.levelTime - stillHidden <= sinceShown + 0.1,
            `the clock gained ${shown.levelTime - stillHidden} s in ${sinceShown} s: the time away was counted`);
  assert.ok(running.levelTime > 0);

  // A preference write the browser has not confirmed holds the game the same way.
  await b.page.evaluate(() => {
    window.realPending = Module.pairlinkPrefs.pending;
    Module.pairlinkPrefs.pending = () => 1;
  });
  await b.page.waitForTimeout(100);
  const heldAt = (await lib.probe(b.page)).levelTime;
  await b.page.waitForTimeout(1000);
  const stillHeld = (await lib.probe(b.page)).levelTime;
  assert.ok(stillHeld - heldAt < 0.05, `the game ran ${stillHeld - heldAt} s past a pending write`);
  await b.page.evaluate(() => { Module.pairlinkPrefs.pending = window.realPending; });
  await lib.until(b.page, (p) => p.levelTime > stillHeld, 'the game to go on after the write');
});
