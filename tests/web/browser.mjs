// Debian's chromium (found on PATH or in $CHROMIUM) driven by playwright-core, with a fresh
// profile, no network beyond the page's own server, and --no-sandbox only when run as root.
import {chromium} from 'playwright-core';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], {encoding: 'utf8'}).trim();
    } catch {
      // not this name
    }
  }
  return null;
}

// A persistent context on a new profile folder (removed by close()), so a reload keeps what the
// page stored, as a player's browser would.
export async function openBrowser({width = 1024, height = 768, touch = true} = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'wedding-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(), args, headless: true,
    viewport: {width, height}, deviceScaleFactor: 1, hasTouch: touch, acceptDownloads: true,
  });
  const page = context.pages()[0] || await context.newPage();
  return {context, page, close: async () => {
    await context.close();
    rmSync(profile, {recursive: true, force: true});
  }};
}
