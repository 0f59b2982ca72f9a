// The browser build in Debian's chromium: the splash to the home screen and on through real touch
// events, Back from a level, the whole road of each sub-level from the desktop road's scripts,
// the photo shoot's picture as a download, storage kept over a reload, and the home screen's
// pixels against the desktop build's at three screen shapes. Run by tests/web/run.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, writeFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {test} from 'node:test';
import {openBrowser} from './browser.mjs';

const site = process.env.SITE_URL;
const desktopGame = process.env.DESKTOP_GAME;
const roadDir = process.env.ROAD_SCRIPTS;  // road-<sub>.txt, served as scripts/road-<sub>.txt

// The page at `query`, its trace (one object a line on the console) and what went wrong.
async function openGame(browser, query) {
  const {page} = browser;
  const game = {trace: [], errors: [], downloads: []};
  let ended;
  game.ended = new Promise((resolve) => { ended = resolve; });
  page.on('console', (message) => {
    const text = message.text();
    if (!text.startsWith('{"t":')) return;
    const entry = JSON.parse(text);
    game.trace.push(entry);
    if (entry.kind === 'exit') ended();
  });
  page.on('pageerror', (error) => { game.errors.push(error.message); ended(); });
  page.on('download', (download) => game.downloads.push(download.suggestedFilename()));
  await page.goto(site + query);
  return game;
}

async function until(page, game, predicate, seconds) {
  for (let waited = 0; waited < seconds * 10; ++waited) {
    if (predicate(game.trace) || game.errors.length) return;
    await page.waitForTimeout(100);
  }
}

const scenes = (trace) => trace.filter((e) => e.kind === 'scene').map((e) => e.name);
const lastScene = (trace) => scenes(trace).at(-1);

// Design point (origin bottom-left, 1024 x 768 at 4:3) to the page's CSS pixels.
const onCanvas = ([x, y]) => [x, 768 - y];

test('the splash leads to the home screen, touch plays on, and Back leaves a level', async () => {
  const browser = await openBrowser();
  try {
    const {page} = browser;
    const game = await openGame(browser, '?trace=1&size=1024x768');
    await until(page, game, (t) => lastScene(t) === 'MainScreen', 30);
    assert.equal(lastScene(game.trace), 'MainScreen', 'the home screen after the splash');
    const steps = [
      {tap: [731, 218], scene: 'SubLevel'},     // play
      {tap: [256, 516], scene: 'LevelScreen'},  // the first wedding's tile
      {tap: [340, 411], scene: 'HaldiMaker'},   // level 1 in the level book
    ];
    for (const step of steps) {
      await page.waitForTimeout(1500);
      await page.touchscreen.tap(...onCanvas(step.tap));
      await until(page, game, (t) => lastScene(t) === step.scene, 15);
      assert.equal(lastScene(game.trace), step.scene, 'a touch at ' + step.tap);
    }
    // Back, again if the level still ignored it (it takes no input while it settles).
    for (let tries = 0; tries < 5 && lastScene(game.trace) === 'HaldiMaker'; ++tries) {
      await page.waitForTimeout(1500);
      await page.keyboard.press('Escape');
      await until(page, game, (t) => lastScene(t) !== 'HaldiMaker', 3);
    }
    await until(page, game, (t) => lastScene(t) === 'LevelScreen', 15);
    assert.equal(lastScene(game.trace), 'LevelScreen', 'Back from the level returns to the book');
    assert.deepEqual(game.errors, []);
  } finally {
    await browser.close();
  }
});

for (const sub of [1, 2, 3, 4]) {
  test(`the whole road of sub-level ${sub} plays from the desktop's script`, async () => {
    const browser = await openBrowser();
    try {
      const query = `?script=scripts/road-${sub}.txt&trace=1&seed=1&size=1024x768`;
      const game = await openGame(browser, query);
      await Promise.race([game.ended, browser.page.waitForTimeout(240000)]);
      assert.deepEqual(game.errors, []);
      assert.equal(game.trace.at(-1)?.kind, 'exit', 'the script played to its end');
      const completions = game.trace.filter((e) => e.name === 'Level_Complete_Done.mp3');
      assert.equal(completions.length, 12, 'each level completes once');
      const finales = game.trace.filter((e) => e.kind === 'scene' && e.name === 'WeddingComplete');
      assert.equal(finales.length, 1, 'after level 12: the wedding celebrates once');
      assert.equal(lastScene(game.trace), 'SubLevel', 'after level 12: the sub-level screen');
      const faults = game.trace.filter((e) => e.kind === 'missing-asset' || e.kind === 'script');
      assert.deepEqual(faults, []);
    } finally {
      await browser.close();
    }
  });
}

test('the photo shoot\'s camera downloads the picture, and storage survives a reload', async () => {
  // The road to the photo shoot's end, then the camera instead of the next button.
  const road = readFileSync(join(roadDir, 'road-1.txt'), 'utf8').trimEnd().split('\n');
  const lastTap = road.map((l) => l.startsWith('down')).lastIndexOf(true);
  const script = [...road.slice(0, lastTap), 'tapon uiCamera.png', 'wait 2', ''].join('\n');
  writeFileSync(join(roadDir, 'photo.txt'), script);
  const browser = await openBrowser();
  try {
    const {page} = browser;
    const game = await openGame(browser, '?script=scripts/photo.txt&trace=1&seed=1&size=1024x768');
    await Promise.race([game.ended, page.waitForTimeout(240000)]);
    await page.waitForTimeout(500);
    assert.deepEqual(game.errors, []);
    const saved = game.trace.filter((e) => e.kind === 'bridge' && e.name === 'saveToGallery');
    assert.equal(saved.length, 1, 'the camera asks the host to save');
    assert.deepEqual(game.downloads, ['Kalvenor-1.png'], 'the host downloads it');
    await page.waitForTimeout(1000);  // storage is written a moment after the file
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.calledRun, null, {timeout: 30000});
    const kept = await page.evaluate(() => Module.FS.readdir('/data'));
    assert.ok(kept.includes('Kalvenor.png'), 'the writable folder came back: ' + kept);
  } finally {
    await browser.close();
  }
});

// The desktop's frame of a script at a size, as PNG bytes.
function desktopShot(size) {
  const dir = mkdtempSync(join(tmpdir(), 'wedding-desktop-'));
  try {
    execFileSync(desktopGame, ['--headless', '--size', size, '--seed', '1', '--script',
      new URL('./scripts/home.txt', import.meta.url).pathname, '--writable', dir], {cwd: dir,
      env: {...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy'},
      stdio: 'ignore'});
    return readFileSync(join(dir, 'home.png'));
  } finally {
    rmSync(dir, {recursive: true, force: true});
  }
}

for (const [shape, size] of [['4:3', '1024x768'], ['16:9', '1920x1080'], ['19.5:9', '2340x1080']]) {
  test(`the home screen at ${shape} matches the desktop build's pixels`, async () => {
    const [width, height] = size.split('x').map(Number);
    const browser = await openBrowser({width, height});
    try {
      const {page} = browser;
      const game = await openGame(browser, `?script=scripts/home.txt&trace=1&seed=1&size=${size}`);
      await Promise.race([game.ended, page.waitForTimeout(60000)]);
      const shot = await page.evaluate(() => Array.from(Module.FS.readFile('/home.png')));
      const web = Buffer.from(shot);
      const desktop = desktopShot(size);
      const diff = await page.evaluate(async ([a, b]) => {
        const pixels = async (b64) => {
          const png = await fetch('data:image/png;base64,' + b64);
          const bitmap = await createImageBitmap(await png.blob());
          const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
          const ctx = canvas.getContext('2d');
          ctx.drawImage(bitmap, 0, 0);
          const data = ctx.getImageData(0, 0, bitmap.width, bitmap.height).data;
          return {w: bitmap.width, h: bitmap.height, data};
        };
        const [p, q] = [await pixels(a), await pixels(b)];
        if (p.w !== q.w || p.h !== q.h) return {size: [p.w, p.h, q.w, q.h]};
        let total = 0, far = 0;
        for (let i = 0; i < p.data.length; i += 4) {
          const channel = (c) => Math.abs(p.data[i + c] - q.data[i + c]);
          const d = Math.max(channel(0), channel(1), channel(2));
          total += d;
          if (d > 48) ++far;
        }
        const count = p.data.length / 4;
        return {mean: total / count, far: far / count};
      }, [web.toString('base64'), desktop.toString('base64')]);
      assert.equal(diff.size, undefined, 'the same size: ' + diff.size);
      console.log(`  ${shape}: mean difference ${diff.mean.toFixed(2)} of 255, ` +
                  `${(100 * diff.far).toFixed(2)}% of pixels off by more than 48`);
      // Rasterisation differs a little (the fonts, JPEG decoding, GL rounding): a small tolerance.
      assert.ok(diff.mean < 3, 'mean difference ' + diff.mean);
      assert.ok(diff.far < 0.02, 'pixels far off ' + diff.far);
    } finally {
      await browser.close();
    }
  });
}
