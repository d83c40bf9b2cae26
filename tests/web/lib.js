// Shared helpers of the browser tests: the page served on 127.0.0.1 by the test itself,
// Debian's chromium (never a downloaded browser) with a fresh profile per case, the game's
// probe, taps by touch or mouse, and screenshots read back as pixels.
'use strict';
const {chromium} = require('playwright-core');
const {spawn, execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const ROOT = path.resolve(__dirname, '..', '..');
const SITE = process.env.PAIRLINK_WEB_SITE || path.join(ROOT, 'build', 'web', 'site');
const SHOTS = process.env.PAIRLINK_WEB_SHOTS || path.join(ROOT, 'build', 'web', 'screenshots');

function browserPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name]).toString().trim();
    } catch (e) { /* try the next name */ }
  }
  throw new Error('Debian\'s chromium is not installed (apt-get install chromium)');
}

// The page on a free port of 127.0.0.1; resolves to {url, stop}.
function startServer(site = SITE) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(ROOT, 'web', 'serve.py'), site, '0'], {stdio: ['ignore', 'pipe', 'inherit']});
    server.on('error', reject);
    server.stdout.on('data', (chunk) => {
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(chunk.toString());
      if (m) resolve({url: m[0], stop: () => server.kill('SIGTERM')});
    });
    server.on('exit', (code) => reject(new Error('the page server stopped with ' + code)));
  });
}

const FLAGS = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-features=Translate'];

// A persistent browser profile: a new empty one unless a folder is given (to restart on it).
async function launch({profile, phone = false, touch = false, viewport} = {}) {
  const dir = profile || fs.mkdtempSync(path.join(os.tmpdir(), 'pairlink-web-'));
  const options = {executablePath: browserPath(), headless: true, args: FLAGS};
  if (phone) Object.assign(options, {viewport: viewport || {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: touch});
  else Object.assign(options, {viewport: viewport || {width: 1280, height: 720}, hasTouch: touch});
  const context = await chromium.launchPersistentContext(dir, options);
  const page = context.pages()[0] || await context.newPage();
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push('page error: ' + e.message));
  return {context, page, profile: dir, log};
}

// The main browser process of a profile (the one this test started).
function browserPid(profile) {
  const out = execFileSync('pgrep', ['-P', String(process.pid)]).toString().trim().split('\n');
  for (const pid of out) {
    try {
      const cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (cmd.includes(profile)) return Number(pid);
    } catch (e) { /* gone already */ }
  }
  throw new Error('no browser process for ' + profile);
}

async function waitForGame(page, timeout = 60000) {
  await page.waitForFunction(() => window.Module && Module.pairlinkFirstFrame > 0, null, {timeout, polling: 50});
}

async function probe(page) {
  return page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._pairlink_probe())));
}

async function locate(page, name) {
  return page.evaluate((n) => {
    const bytes = new TextEncoder().encode(n + '\0');
    const at = Module._malloc(bytes.length);
    HEAPU8.set(bytes, at);
    const answer = JSON.parse(Module.UTF8ToString(Module._pairlink_locate(at)));
    Module._free(at);
    return answer;
  }, name);
}

// Waits until `test(probe)` holds; gives the last probe.
async function until(page, test, what, timeout = 20000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await probe(page);
    if (test(last)) return last;
    await page.waitForTimeout(50);
  }
  throw new Error('timed out waiting for ' + what + '; last probe: ' + JSON.stringify(last).slice(0, 400));
}

async function tap(page, point, how) {
  if (how === 'touch') await page.touchscreen.tap(point.x, point.y);
  else await page.mouse.click(point.x, point.y);
}

// Waits for the named object to be active; gives its page position.
async function waitObject(page, name, timeout = 20000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    const at = await locate(page, name);
    if (at) return at;
    await page.waitForTimeout(50);
  }
  throw new Error('no active object named ' + name);
}

// Taps the named button once it is on the page.
async function tapObject(page, name, how, timeout = 20000) {
  const at = await waitObject(page, name, timeout);
  await tap(page, at, how);
  return at;
}

// --- screenshots ---------------------------------------------------------------------------
function paeth(a, b, c) {
  const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// An 8-bit RGB or RGBA PNG (what the browser writes) as {width, height, channels, data}.
function decodePng(buf) {
  let pos = 8, width = 0, height = 0, type = 0;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos), kind = buf.toString('ascii', pos + 4, pos + 8);
    const body = buf.subarray(pos + 8, pos + 8 + len);
    if (kind === 'IHDR') { width = body.readUInt32BE(0); height = body.readUInt32BE(4); type = body[9]; }
    if (kind === 'IDAT') idat.push(body);
    pos += 12 + len;
  }
  const channels = type === 6 ? 4 : 3, stride = width * channels;
  const raw = zlib.inflateSync(Buffer.concat(idat)), data = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const f = raw[y * (stride + 1)], src = y * (stride + 1) + 1, dst = y * stride;
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? data[dst + x - channels] : 0, b = y > 0 ? data[dst + x - stride] : 0;
      const c = x >= channels && y > 0 ? data[dst + x - stride - channels] : 0;
      const v = raw[src + x];
      data[dst + x] = (f === 0 ? v : f === 1 ? v + a : f === 2 ? v + b : f === 3 ? v + ((a + b) >> 1) : v + paeth(a, b, c)) & 255;
    }
  }
  return {width, height, channels, data};
}

// How much the picture varies: the standard deviation of brightness (0 for a blank page),
// and how many distinct colours (in steps of 16) it has.
function imageStats(png) {
  const img = decodePng(png);
  let sum = 0, sq = 0, n = 0;
  const colours = new Set();
  for (let i = 0; i < img.data.length; i += img.channels * 7) {
    const r = img.data[i], g = img.data[i + 1], b = img.data[i + 2], v = (r + g + b) / 3;
    sum += v; sq += v * v; n++;
    colours.add((r >> 4) << 8 | (g >> 4) << 4 | (b >> 4));
  }
  const mean = sum / n;
  return {spread: Math.sqrt(Math.max(0, sq / n - mean * mean)), colours: colours.size, mean};
}

// The mean absolute difference of two same-sized screenshots (0..255).
function difference(pngA, pngB) {
  const a = decodePng(pngA), b = decodePng(pngB);
  if (a.width !== b.width || a.height !== b.height) return 255;
  let d = 0, n = 0;
  for (let i = 0; i < a.data.length; i += a.channels * 5) {
    d += Math.abs(a.data[i] - b.data[i]) + Math.abs(a.data[i + 1] - b.data[i + 1]) + Math.abs(a.data[i + 2] - b.data[i + 2]);
    n += 3;
  }
  return d / n;
}

async function shot(page, name) {
  fs.mkdirSync(SHOTS, {recursive: true});
  const png = await page.screenshot();
  fs.writeFileSync(path.join(SHOTS, name + '.png'), png);
  return png;
}

module.exports = {ROOT, SITE, SHOTS, startServer, launch, browserPid, waitForGame, probe, locate, until, tap, tapObject, waitObject,
  decodePng, imageStats, difference, shot};

// A C string in the game's memory for the length of `use`.
async function withKey(page, fn, key, value) {
  return page.evaluate(([f, k, v]) => {
    const bytes = new TextEncoder().encode(k + '\0');
    const at = Module._malloc(bytes.length);
    HEAPU8.set(bytes, at);
    const r = f === 'get' ? Module._pairlink_pref_int(at) : Module._pairlink_set_pref_int(at, v);
    Module._free(at);
    return r;
  }, [fn, key, value]);
}
const prefInt = (page, key) => withKey(page, 'get', key);
const setPrefInt = (page, key, value) => withKey(page, 'set', key, value);
// Resolves once the browser has reported every preference write done.
async function writesDone(page) {
  await page.waitForFunction(() => Module.pairlinkPrefs.pending() === 0, null, {polling: 5});
}

// From the home screen to the first Classic Easy board, in play (its clock running: taps
// before that, while the tiles show up, are not for the board).
async function openBoard(page, how) {
  await tapObject(page, 'ClassicButton', how);
  await tapObject(page, 'ClassicEasyButton', how);
  await tapObject(page, 'PlayButton', how);
  return until(page, (p) => p.tiles && p.tiles.length > 0 && p.pair && p.levelTime > 0.1, 'a board in play with a linkable pair', 40000);
}

module.exports.prefInt = prefInt;
module.exports.setPrefInt = setPrefInt;
module.exports.writesDone = writesDone;
module.exports.openBoard = openBoard;
