// Tapping a linkable pair removes it and raises the score, by touch and by mouse, on a
// phone and on a desktop-sized page.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const lib = require('./lib');

const CASES = [
  {name: 'phone by touch', phone: true, touch: true, how: 'touch'},
  {name: 'phone by mouse', phone: true, touch: false, how: 'mouse'},
  // Both taps between two frames: each must still land where it was made.
  {name: 'phone by mouse, taps back to back', phone: true, touch: false, how: 'mouse', gap: 0},
  {name: 'phone by touch, taps back to back', phone: true, touch: true, how: 'touch', gap: 0},
  {name: 'landscape phone by touch', phone: true, touch: true, how: 'touch', viewport: {width: 844, height: 390}},
  {name: 'desktop page by mouse', phone: false, touch: false, how: 'mouse'},
];

for (const c of CASES) {
  test('a linkable pair links: ' + c.name, async (t) => {
    const server = await lib.startServer();
    const b = await lib.launch(c);
    t.after(async () => { await b.context.close(); server.stop(); });
    await b.page.goto(server.url);
    await lib.waitForGame(b.page);
    const before = await lib.openBoard(b.page, c.how);
    await lib.tap(b.page, before.pair[0], c.how);
    await b.page.waitForTimeout(c.gap ?? 150);
    await lib.tap(b.page, before.pair[1], c.how);
    const after = await lib.until(b.page, (p) => p.tiles.length === before.tiles.length - 2, 'the pair to leave the board');
    assert.ok(after.score > before.score, `score ${before.score} -> ${after.score}`);
    await lib.shot(b.page, 'linked-' + c.name.replace(/[ ,]+/g, '-'));
  });
}
