// After one visit the game starts with no network at all: the service worker serves this
// build from its cache.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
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
  // The cache is named after this build, so the next build's page replaces it.
  const buildId = fs.readFileSync(path.join(lib.SITE, 'build-id.txt'), 'utf8').trim();
  assert.deepStrictEqual(cached.names, ['pairlink-' + buildId]);
  for (const f of ['/pairlink.js', '/pairlink.wasm', '/pairlink.data', '/synth-worker.js', '/synth-worker.wasm', '/index.html']) assert.ok(cached.files.includes(f), f + ' not cached');

  server.stop();
  await b.context.setOffline(true);
  await b.page.reload();
  await lib.waitForGame(b.page);
  await b.page.waitForTimeout(300);
  assert.strictEqual((await lib.probe(b.page)).scene, 'Home');
  const stats = lib.imageStats(await lib.shot(b.page, 'offline-home'));
  assert.ok(stats.spread > 8 && stats.colours > 30, 'the offline start looks blank: ' + JSON.stringify(stats));
});

test('a new build replaces the one kept for offline play', async (t) => {
  // A copy of the page whose service worker is then swapped for the next build's.
  const site = fs.mkdtempSync(path.join(require('os').tmpdir(), 'pairlink-site-'));
  fs.cpSync(lib.SITE, site, {recursive: true});
  const server = await lib.startServer(site);
  const b = await lib.launch({phone: true, touch: true});
  t.after(async () => { await b.context.close(); server.stop(); fs.rmSync(site, {recursive: true, force: true}); });
  await b.page.goto(server.url);
  await lib.waitForGame(b.page);
  await b.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 30000});

  const worker = fs.readFileSync(path.join(site, 'sw.js'), 'utf8').replace(/const CACHE = '[^']*'/, "const CACHE = 'pairlink-nextbuild'");
  fs.writeFileSync(path.join(site, 'sw.js'), worker);
  for (const ext of ['.br', '.gz']) fs.rmSync(path.join(site, 'sw.js' + ext), {force: true});
  await b.page.reload();
  await lib.waitForGame(b.page);
  await b.page.waitForFunction(async () => {
    const names = await caches.keys();
    return names.length === 1 && names[0] === 'pairlink-nextbuild';
  }, null, {timeout: 30000, polling: 200});
});
