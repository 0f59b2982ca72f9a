// The page side of WebPlatform and WebServices: the canvas's size and fit, the history entry
// that turns the browser's back gesture into Back, the writable folder's persistence, web pages,
// message boxes and the end of the app.
mergeInto(LibraryManager.library, {
  $webPage: {
    persistTimer: 0,
    canvas: function () { return Module.canvas || document.getElementById('canvas'); },
  },

  // The drawing buffer keeps the launch size (the game's metrics are computed once); the canvas
  // fills the window, keeping that shape if the window changes shape later.
  web_page_fit_canvas__deps: ['$webPage'],
  web_page_fit_canvas: function (width, height) {
    const canvas = webPage.canvas();
    canvas.width = width;
    canvas.height = height;
    const fit = () => {
      const w = window.innerWidth, h = window.innerHeight;
      const scale = Math.min(w / width, h / height);
      canvas.style.width = Math.floor(width * scale) + 'px';
      canvas.style.height = Math.floor(height * scale) + 'px';
    };
    fit();
    window.addEventListener('resize', fit);
  },

  web_page_watch_back: function (platform) {
    // One extra history entry: going back from it is Back, and it is put back each time.
    history.pushState({game: true}, '');
    window.addEventListener('popstate', () => {
      history.pushState({game: true}, '');
      Module['_web_platform_back']();
    });
  },

  // Writes are copied to the browser's storage shortly after they happen. Storage that is full
  // or denied (a private window) leaves the game playing on with what it has in memory.
  web_page_persist__deps: ['$webPage'],
  web_page_persist: function () {
    if (!Module.persistent || webPage.persistTimer) return;
    webPage.persistTimer = setTimeout(() => {
      webPage.persistTimer = 0;
      FS.syncfs(false, (error) => {
        if (error) console.warn('settings could not be stored in the browser: ' + error);
      });
    }, 200);
  },

  web_page_open_url: function (url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
  },

  web_page_message_box: function (text, title) {
    if (Module.showMessage) Module.showMessage(UTF8ToString(title), UTF8ToString(text));
  },

  web_page_ended: function () {
    if (Module.onGameEnded) Module.onGameEnded();
  },
});
