// The page around the game: the loading screen with the assets' download progress, the canvas at
// the device's pixel ratio, the settings folder kept in the browser's storage (IndexedDB), the
// message dialog, and automation from the address: ?script=URL&trace=1&seed=N&size=WxH.
// A script plays in virtual time, as headless on the desktop; its trace goes to the console
// (one JSON object a line) and can be downloaded when the run ends.
'use strict';
(function () {
  const query = new URLSearchParams(location.search);
  const progress = document.getElementById('progress');
  const status = document.getElementById('status');
  const traceLines = [];
  let started = false;

  function surfaceSize() {
    const fixed = /^(\d+)x(\d+)$/.exec(query.get('size') || '');
    if (fixed) return fixed[1] + 'x' + fixed[2];
    const ratio = window.devicePixelRatio || 1;
    return Math.round(window.innerWidth * ratio) + 'x' + Math.round(window.innerHeight * ratio);
  }

  function showProgress(text) {
    const parts = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
    if (parts) progress.style.width = (100 * Number(parts[1]) / Number(parts[2])).toFixed(1) + '%';
    if (text) status.textContent = text.replace(/\(.*\)/, '').replace('data...', 'the game…');
  }

  // The writable folder: IndexedDB when the browser gives it, memory otherwise.
  function mountStorage() {
    FS.mkdir('/data');
    try {
      FS.mount(IDBFS, {}, '/data');
    } catch (e) {
      console.warn('no browser storage, settings last this visit only: ' + e);
      return;
    }
    Module.addRunDependency('storage');
    FS.syncfs(true, (error) => {
      if (error) {
        console.warn('no browser storage, settings last this visit only: ' + error);
      } else {
        Module.persistent = true;
      }
      Module.removeRunDependency('storage');
    });
  }

  async function start() {
    if (started) return;
    started = true;
    const args = ['--size', surfaceSize(), '--assets', '/Resources', '--writable', '/data'];
    const seed = query.get('seed');
    if (seed && /^\d+$/.test(seed)) args.push('--seed', seed);
    if (query.get('trace')) args.push('--trace', '/dev/stdout');
    const script = query.get('script');
    if (script) {
      // Only scripts from this page's own site are played.
      const url = new URL(script, location.href);
      if (url.origin !== location.origin) {
        status.textContent = 'The script must come from this site.';
        return;
      }
      const response = await fetch(url);
      if (!response.ok) {
        status.textContent = 'Cannot read the script ' + url.pathname;
        return;
      }
      FS.writeFile('/script.txt', await response.text());
      args.push('--headless', '--script', '/script.txt');
    }
    document.getElementById('loading').hidden = true;
    document.getElementById('loading').style.display = 'none';
    document.getElementById('canvas').focus();
    Module.callMain(args);
  }

  window.Module = {
    canvas: document.getElementById('canvas'),
    preRun: [mountStorage],
    setStatus: showProgress,
    print(line) {
      if (line.startsWith('{"t":')) traceLines.push(line);
      console.log(line);
    },
    printErr(line) { console.warn(line); },
    onRuntimeInitialized() {
      progress.style.width = '100%';
      start();
    },
    showMessage(title, text) {
      document.getElementById('message-title').textContent = title;
      document.getElementById('message-text').textContent = text;
      document.getElementById('message').hidden = false;
    },
    onGameEnded() {
      console.log('game ended');
      window.gameEnded = true;
    },
    // The trace of this run, as a file.
    downloadTrace() {
      const blob = new Blob([traceLines.join('\n') + '\n'], {type: 'application/x-ndjson'});
      const a = document.createElement('a');
      a.href = URL.createObjectURL(blob);
      a.download = 'trace.jsonl';
      a.click();
    },
    traceLines,
  };
  document.getElementById('message-ok').addEventListener('click', () => {
    document.getElementById('message').hidden = true;
  });
})();
