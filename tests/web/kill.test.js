// A write the game made is on disk when the browser says so: the browser is killed
// (SIGKILL) straight after each write and restarted on the same profile, round after round.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const lib = require('./lib');

const ROUNDS = Number(process.env.PAIRLINK_KILL_ROUNDS || 20);

test(`progress survives ${ROUNDS} browser kills straight after a write`, async (t) => {
  const server = await lib.startServer();
  t.after(() => server.stop());
  let profile;
  let lost = 0;
  for (let round = 1; round <= ROUNDS + 1; round++) {
    const b = await lib.launch({phone: true, touch: true, profile});
    profile = b.profile;
    await b.page.goto(server.url);
    await lib.waitForGame(b.page);
    const kept = await lib.prefInt(b.page, 'KillRound');
    if (kept !== round - 1) {
      lost++;
      console.log(`round ${round}: found ${kept}, expected ${round - 1}`);
    }
    if (round > ROUNDS) {
      await b.context.close();
      break;
    }
    await lib.setPrefInt(b.page, 'KillRound', round);
    await lib.writesDone(b.page);
    process.kill(lib.browserPid(profile), 'SIGKILL');
    await b.context.close().catch(() => {});
  }
  console.log(`${ROUNDS} kills, ${lost} writes lost`);
  assert.strictEqual(lost, 0);
});
