// The first visit: the home screen draws, and what it downloads stays within the budget.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const lib = require('./lib');

const BUDGET = 1.4e6;  // bytes on the wire for the first visit: wasm + js + data as served

test('the home screen draws on a phone, within the download budget', async (t) => {
  const server = await lib.startServer();
  const b = await lib.launch({phone: true, touch: true});
  t.after(async () => { await b.context.close(); server.stop(); });
  const cdp = await b.context.newCDPSession(b.page);
  await cdp.send('Network.enable');
  const sizes = {};
  const urls = {};
  cdp.on('Network.responseReceived', (e) => { urls[e.requestId] = e.response.url; });
  cdp.on('Network.loadingFinished', (e) => {
    const url = urls[e.requestId] || '';
    const name = url.split('/').pop();
    if (/^pairlink\.(js|wasm|data)$/.test(name)) sizes[name] = (sizes[name] || 0) + e.encodedDataLength;
  });
  // The sound worker fetches its own files, which the page's session does not see: their
  // size on the wire is the length the server sent.
  const workerFiles = [];
  b.page.on('requestfinished', (r) => {
    const name = r.url().split('/').pop();
    if (/^synth-worker\.(js|wasm)$/.test(name))
      workerFiles.push(r.response().then((res) => { sizes[name] = Number(res.headers()['content-length']); }));
  });
  await b.page.goto(server.url);
  await lib.waitForGame(b.page);
  await b.page.waitForTimeout(500);
  const probe = await lib.probe(b.page);
  assert.strictEqual(probe.scene, 'Home');
  const stats = lib.imageStats(await lib.shot(b.page, 'home-phone'));
  assert.ok(stats.spread > 8 && stats.colours > 30, 'the home screen looks blank: ' + JSON.stringify(stats));
  assert.ok(await lib.locate(b.page, 'ClassicButton'), 'no Classic button on the home screen');

  // The sounds come from a worker of their own, part of the first visit too.
  await lib.until(b.page, () => b.log.some((l) => l.includes('The sounds are ready')), 'the sound worker to make the sounds');
  assert.ok(!b.log.some((l) => l.includes('could not be made')), b.log.join('\n'));
  await Promise.all(workerFiles);
  assert.deepStrictEqual(Object.keys(sizes).sort(), ['pairlink.data', 'pairlink.js', 'pairlink.wasm', 'synth-worker.js', 'synth-worker.wasm']);
  const total = Object.values(sizes).reduce((a, b) => a + b, 0);
  console.log('first visit transfer', JSON.stringify(sizes), 'total', total);
  assert.ok(total <= BUDGET, `the first visit downloads ${total} bytes, more than ${BUDGET}`);
  assert.ok(!b.log.some((l) => /could not start|page error/.test(l)), b.log.join('\n'));
});
