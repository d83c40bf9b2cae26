// Time to the first frame of the game (from navigation start), the median of several fresh
// visits, as it is and with the CPU slowed down 4× (what a modest phone does):
//   node measure.js [RUNS]
'use strict';
const lib = require('./lib');

async function visit(url, throttle) {
  const b = await lib.launch({phone: true, touch: true});
  try {
    const cdp = await b.context.newCDPSession(b.page);
    if (throttle > 1) await cdp.send('Emulation.setCPUThrottlingRate', {rate: throttle});
    await b.page.goto(url);
    await lib.waitForGame(b.page, 120000);
    return await b.page.evaluate(() => Module.pairlinkFirstFrame);
  } finally {
    await b.context.close();
  }
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

(async () => {
  const runs = Number(process.argv[2] || 5);
  const server = await lib.startServer();
  try {
    for (const throttle of [1, 4]) {
      const times = [];
      for (let i = 0; i < runs; i++) times.push(await visit(server.url, throttle));
      console.log(`CPU ${throttle}x: first frame after ${times.map((t) => Math.round(t)).join(', ')} ms; median ${Math.round(median(times))} ms`);
    }
  } finally {
    server.stop();
  }
})();
