// The picture atlas as the desktop draws it and as the browser build ships it (a 256-colour
// palette PNG), side by side at twice the size, with the difference measured:
//   node compare-pictures.js OUT.png
'use strict';
const fs = require('fs');
const path = require('path');
const lib = require('./lib');

(async () => {
  const out = path.resolve(process.argv[2] || path.join(lib.SHOTS, 'pictures-side-by-side.png'));
  const build = path.join(lib.ROOT, 'build', 'web');
  const dataUrl = (f) => 'data:image/png;base64,' + fs.readFileSync(f).toString('base64');
  const original = dataUrl(path.join(build, 'assets', 'atlas', 'pictures.png'));
  const palette = dataUrl(path.join(build, 'web-data', 'atlas', 'pictures.png'));
  const b = await lib.launch({viewport: {width: 1064, height: 560}});
  try {
    await b.page.setContent(`<body style="margin:0;background:#f3ead8;display:flex;gap:8px;padding:8px;font:14px sans-serif">
      <div><div>desktop: RGBA PNG</div><canvas id="a" width="520" height="520"></canvas></div>
      <div><div>browser: palette PNG</div><canvas id="b" width="520" height="520"></canvas></div></body>`);
    const psnr = await b.page.evaluate(async ([srcA, srcB]) => {
      const load = (src) => new Promise((ok) => { const i = new Image(); i.onload = () => ok(i); i.src = src; });
      const [ia, ib] = await Promise.all([load(srcA), load(srcB)]);
      for (const [id, img] of [['a', ia], ['b', ib]]) {
        const c = document.getElementById(id).getContext('2d');
        c.imageSmoothingEnabled = false;
        c.drawImage(img, 0, 0, 260, 260, 0, 0, 520, 520);
      }
      const pixels = (img) => {
        const c = document.createElement('canvas');
        c.width = img.width; c.height = img.height;
        const g = c.getContext('2d');
        g.drawImage(img, 0, 0);
        return g.getImageData(0, 0, img.width, img.height).data;
      };
      const pa = pixels(ia), pb = pixels(ib);
      let se = 0, n = 0;
      for (let i = 0; i < pa.length; i += 4) {
        if (pa[i + 3] === 0 && pb[i + 3] === 0) continue;
        for (let k = 0; k < 4; k++) { const d = pa[i + k] - pb[i + k]; se += d * d; }
        n += 4;
      }
      return 10 * Math.log10(255 * 255 / (se / n));
    }, [original, palette]);
    fs.writeFileSync(out, await b.page.screenshot());
    console.log(`${out}: PSNR of the palette atlas against the original, over drawn pixels: ${psnr.toFixed(1)} dB`);
  } finally {
    await b.context.close();
  }
})();
