// After one visit the game starts with no network at all: the service worker serves this
// build from its cache.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const lib = require('./lib');

test('a reload with no network starts the game', async (t) => {
  const server = await lib.startServer();
  const b = await lib.launch({phone: true, touch: true});
  t.after(async () => { await b.context.close(); server.stop(); });
  await b.page.goto(server.url);
  await lib.waitForGame(b.page);
  await b.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 30000});
  const cached = await b.page.evaluate(async () => {
    const names = await caches.keys();
    const cache = await caches.open(names.find((n) => n.startsWith('pairlink-')));
    return {names, files: (await cache.keys()).map((r) => new URL(r.url).pathname)};
  });
  assert.strictEqual(cached.names.length, 1);
  for (const f of ['/pairlink.js', '/pairlink.wasm', '/pairlink.data', '/index.html']) assert.ok(cached.files.includes(f), f + ' not cached');

  server.stop();
  await b.context.setOffline(true);
  await b.page.reload();
  await lib.waitForGame(b.page);
  await b.page.waitForTimeout(300);
  assert.strictEqual((await lib.probe(b.page)).scene, 'Home');
  const stats = lib.imageStats(await lib.shot(b.page, 'offline-home'));
  assert.ok(stats.spread > 8 && stats.colours > 30, 'the offline start looks blank: ' + JSON.stringify(stats));
});
