// A lost WebGL context (the phone reclaimed the GPU) and its return: the board is drawn again.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const lib = require('./lib');

test('the board is drawn again after the WebGL context is lost and restored', async (t) => {
  const server = await lib.startServer();
  const b = await lib.launch({phone: true, touch: true});
  t.after(async () => { await b.context.close(); server.stop(); });
  await b.page.goto(server.url);
  await lib.waitForGame(b.page);
  await lib.openBoard(b.page, 'touch');
  // The pause panel holds the picture still (the clock's text would change it).
  await lib.tapObject(b.page, 'PauseButton', 'touch');
  await lib.waitObject(b.page, 'ResumeButton');
  await b.page.waitForTimeout(1500);
  const before = await lib.shot(b.page, 'context-before');

  await b.page.evaluate(() => {
    window.loseContext = document.getElementById('canvas').getContext('webgl').getExtension('WEBGL_lose_context');
    window.loseContext.loseContext();
  });
  await b.page.waitForTimeout(500);
  const lost = await lib.shot(b.page, 'context-lost');
  await b.page.evaluate(() => window.loseContext.restoreContext());
  await b.page.waitForFunction(() => !document.getElementById('canvas').getContext('webgl').isContextLost());
  await b.page.waitForTimeout(1000);
  const after = await lib.shot(b.page, 'context-restored');

  assert.ok(lib.difference(before, lost) > 10, 'the lost context still showed the board');
  const d = lib.difference(before, after);
  assert.ok(d < 2, `the redrawn board differs from the one before by ${d}`);
  assert.ok(lib.imageStats(after).spread > 8);
  assert.ok(b.log.some((l) => /context is back/.test(l)), b.log.join('\n'));
});
