// The browser build's costs, in headless chromium beside the desktop build on the same machine:
// what the page downloads (as served, gzip), the time from the page's start to the game's first
// frame and to the home screen, the CPU time a frame of a busy scene takes (the haldi painting
// of bench/scripts/level1.txt, virtual time, the same script on both), and the tab's memory.
//   node bench/web/web_bench.mjs SITE_URL SITE_DIR DESKTOP_GAME
// SITE_URL serves SITE_DIR (scripts/web), with bench/scripts/level1.txt under scripts/.
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readdirSync, readFileSync, rmSync, statSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {gzipSync} from 'node:zlib';
import {openBrowser} from '../../tests/web/browser.mjs';

const [site, siteDir] = process.argv.slice(2);
const desktopGame = resolve(process.argv[4]);
const level1 = new URL('../scripts/level1.txt', import.meta.url).pathname;
const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';

// Each file the page loads, raw and compressed as the server sends it.
let raw = 0, packed = 0;
for (const name of readdirSync(siteDir)) {
  const path = join(siteDir, name);
  if (!statSync(path).isFile() || name.endsWith('.gz')) continue;
  const bytes = readFileSync(path);
  const gz = gzipSync(bytes, {level: 9}).length;
  raw += bytes.length;
  packed += gz;
  const sizes = `${mb(bytes.length).padStart(10)} raw ${mb(gz).padStart(10)} gzip`;
  console.log(`download  ${name.padEnd(12)} ${sizes}`);
}
console.log(`download  whole game   ${mb(raw).padStart(10)} raw ${mb(packed).padStart(10)} gzip`);

// Times a page's trace lines arrive and the busy time of its animation-frame callbacks.
const instrument = () => {
  window.benchTrace = [];
  window.benchBusy = 0;
  const log = console.log.bind(console);
  console.log = (line, ...rest) => {
    if (typeof line === 'string' && line.startsWith('{"t":')) {
      window.benchTrace.push({at: performance.now(), entry: JSON.parse(line)});
    }
    log(line, ...rest);
  };
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => raf((time) => {
    const start = performance.now();
    try {
      callback(time);
    } finally {
      window.benchBusy += performance.now() - start;
    }
  });
};

async function page(query, until) {
  const browser = await openBrowser();
  await browser.page.addInitScript(instrument);
  await browser.page.goto(site + query);
  await browser.page.waitForFunction(until, null, {timeout: 300000, polling: 100});
  const result = await browser.page.evaluate(() => ({
    trace: window.benchTrace, busy: window.benchBusy,
    wasm: Module.HEAP8.length, js: performance.memory ? performance.memory.usedJSHeapSize : 0,
  }));
  await browser.close();
  return result;
}

const start = await page('?trace=1&size=1024x768',
  () => (window.benchTrace || []).some((e) => e.entry.name === 'MainScreen'));
const first = start.trace[0].at;
const home = start.trace.find((e) => e.entry.name === 'MainScreen').at;
console.log(`start     first frame ${first.toFixed(0)} ms, home screen ${home.toFixed(0)} ms ` +
            'after the page\'s start');
console.log(`memory    home screen: wasm heap ${mb(start.wasm)}, JS heap ${mb(start.js)}`);

const busy = await page('?script=scripts/level1.txt&trace=1&seed=1&size=1024x768',
  () => (window.benchTrace || []).some((e) => e.entry.kind === 'exit'));
const frames = Math.round(busy.trace.at(-1).entry.t * 60);
const webMs = busy.busy / frames;
console.log(`memory    after level 1 three times: wasm heap ${mb(busy.wasm)}, ` +
            `JS heap ${mb(busy.js)}`);

const dir = mkdtempSync(join(tmpdir(), 'wedding-bench-'));
const t0 = process.hrtime.bigint();
execFileSync(desktopGame, ['--headless', '--seed', '1', '--size', '1024x768', '--script', level1,
  '--writable', dir, '--assets', resolve(siteDir, '..', 'Resources')], {cwd: dir, stdio: 'ignore',
  env: {...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy'}});
const desktopWall = Number(process.hrtime.bigint() - t0) / 1e6;
rmSync(dir, {recursive: true, force: true});
const desktopMs = desktopWall / frames;
console.log(`frame     level 1 x3 (${frames} frames): browser ${webMs.toFixed(3)} ms a frame, ` +
            `desktop ${desktopMs.toFixed(3)} ms (wall, one process), ` +
            `ratio ${(webMs / desktopMs).toFixed(2)}`);
