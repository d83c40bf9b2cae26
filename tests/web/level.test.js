// A whole level played by touch to the success panel; the progress it stores survives the
// browser being killed straight after.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const lib = require('./lib');

test('the first level played by touch reaches the success panel and is kept', async (t) => {
  const server = await lib.startServer();
  t.after(() => server.stop());
  let b = await lib.launch({phone: true, touch: true});
  const first = b;
  t.after(() => first.context.close().catch(() => {}));
  await b.page.goto(server.url);
  await lib.waitForGame(b.page);
  let board = await lib.openBoard(b.page, 'touch');
  for (let pairs = 0; board.tiles.length > 0; pairs++) {
    assert.ok(pairs < 60, 'the level never ends');
    await lib.tap(b.page, board.pair[0], 'touch');
    await b.page.waitForTimeout(100);
    await lib.tap(b.page, board.pair[1], 'touch');
    const left = board.tiles.length - 2;
    try {
      // A slow machine may hold the game for a while on a write the browser has not confirmed.
      board = await lib.until(b.page, (p) => (p.tiles || []).length === left && (left === 0 || p.pair), 'the pair to go', 45000);
    } catch (e) {
      // What the game was doing: whether its clock still ran, a write it waited for, its log.
      const later = await lib.probe(b.page).catch(() => ({}));
      const pending = await b.page.evaluate(() => Module.pairlinkPrefs.pending()).catch(() => '?');
      console.log(`level clock now ${later.levelTime}, writes pending ${pending}; the game said:\n` + b.log.slice(-40).join('\n'));
      throw e;
    }
  }
  await lib.waitObject(b.page, 'GUI_Success', 30000);
  await b.page.waitForTimeout(800);
  await lib.shot(b.page, 'level-won');
  await lib.tapObject(b.page, 'NextButton', 'touch', 30000);
  await lib.writesDone(b.page);
  assert.strictEqual(await lib.prefInt(b.page, 'Classic EasyReach'), 2);

  // Killed straight after the write, restarted on the same profile: level 2 is still open.
  const profile = b.profile;
  process.kill(lib.browserPid(profile), 'SIGKILL');
  await b.context.close().catch(() => {});
  b = await lib.launch({phone: true, touch: true, profile});
  t.after(() => b.context.close());
  await b.page.goto(server.url);
  await lib.waitForGame(b.page);
  assert.strictEqual(await lib.prefInt(b.page, 'Classic EasyReach'), 2);
});
