// A phone with a notch and a home bar: the page's safe-area insets keep the HUD clear of
// both, and its buttons still answer taps where they are seen.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const lib = require('./lib');

const NOTCH = 47, HOME_BAR = 34;  // CSS pixels, as an upright phone with a notch reports them

async function hudOn(server, insets) {
  const b = await lib.launch({phone: true, touch: true});
  if (insets) {
    // What env(safe-area-inset-*) gives on such a phone; headless Chromium has no notch.
    await b.page.addInitScript(([top, bottom]) => {
      document.addEventListener('DOMContentLoaded', () => {
        const style = document.createElement('style');
        style.textContent = `#safe-area-probe { padding: ${top}px 0px ${bottom}px 0px !important; }`;
        document.head.appendChild(style);
      });
    }, [NOTCH, HOME_BAR]);
  }
  await b.page.goto(server.url);
  await lib.waitForGame(b.page);
  await lib.openBoard(b.page, 'touch');
  const level = await lib.waitObject(b.page, 'LevelText');
  const pause = await lib.waitObject(b.page, 'PauseButton');
  return {b, level, pause};
}

test('the HUD keeps clear of a notch and a home bar, and its buttons still answer', async (t) => {
  const server = await lib.startServer();
  t.after(() => server.stop());
  const plain = await hudOn(server, false);
  await plain.b.context.close();
  const notched = await hudOn(server, true);
  t.after(() => notched.b.context.close());

  const down = notched.level.y - plain.level.y, up = plain.pause.y - notched.pause.y;
  assert.ok(Math.abs(down - NOTCH) < 4, `the level text moved ${down} px down for a ${NOTCH} px notch`);
  assert.ok(Math.abs(up - HOME_BAR) < 4, `the pause button moved ${up} px up for a ${HOME_BAR} px home bar`);

  await lib.tap(notched.b.page, notched.pause, 'touch');
  await lib.waitObject(notched.b.page, 'ResumeButton');
  await lib.shot(notched.b.page, 'paused-with-notch');
});
