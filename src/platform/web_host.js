// The page as the game's host, answering the contract as the desktop host does: a rewarded
// video is ready 1.5 s after ads are asked for and pays its reward (checkReward 4) after a 2 s
// simulated video; banners and interstitials are drawn by the page; a picture is saved as a
// download, or shared through the browser's share sheet with the file where it can take one.
// Every outcome reaches the player as a notice.
mergeInto(LibraryManager.library, {
  $webHost: {
    videoLoading: false,
    videoReady: false,
    pictures: 0,
    log: function (line) { console.log('[host] ' + line); },
    reward: function (code) { Module['_web_host_check_reward'](code); },
    notice: function (text) {
      const bytes = lengthBytesUTF8(text) + 1;
      const ptr = _malloc(bytes);
      stringToUTF8(text, ptr, bytes);
      Module['_web_host_notice'](ptr);
      _free(ptr);
    },
    overlay: function (id, text) {
      let el = document.getElementById(id);
      if (!el) {
        el = document.createElement('div');
        el.id = id;
        el.className = 'host-' + id;
        document.body.appendChild(el);
      }
      el.textContent = text;
      el.hidden = false;
      return el;
    },
    loadAds: function () {
      if (webHost.videoReady || webHost.videoLoading) return;
      webHost.videoLoading = true;
      webHost.log('loading ads');
      setTimeout(() => {
        webHost.videoLoading = false;
        webHost.videoReady = true;
        webHost.log('rewarded video ready');
        webHost.reward(3);
      }, 1500);
    },
    download: function (blob, name) {
      const url = URL.createObjectURL(blob);
      const a = document.createElement('a');
      a.href = url;
      a.download = name;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(url), 10000);
    },
  },

  web_host_load_ads__deps: ['$webHost'],
  web_host_load_ads: function () { webHost.loadAds(); },

  web_host_show_rewarded_ad__deps: ['$webHost'],
  web_host_show_rewarded_ad: function () {
    if (!webHost.videoReady) {
      webHost.log('no rewarded video ready');
      webHost.loadAds();
      return;
    }
    webHost.videoReady = false;
    webHost.log('playing a rewarded video');
    const video = webHost.overlay('video', 'Rewarded video');
    setTimeout(() => {
      video.hidden = true;
      webHost.log('reward earned');
      webHost.reward(4);
      webHost.loadAds();
    }, 2000);
  },

  web_host_show_banner__deps: ['$webHost'],
  web_host_show_banner: function (shown) {
    webHost.log(shown ? 'banner shown' : 'banner hidden');
    webHost.overlay('banner', 'Banner ad').hidden = !shown;
  },

  web_host_show_interstitial__deps: ['$webHost'],
  web_host_show_interstitial: function () {
    webHost.log('interstitial shown');
    const ad = webHost.overlay('interstitial', 'Full-screen ad');
    setTimeout(() => { ad.hidden = true; }, 1000);
  },

  // The picture of that path in the writable folder, kept as Kalvenor-<n>.png: shared with the
  // file where the browser can share files, else downloaded.
  web_host_keep_picture__deps: ['$webHost'],
  web_host_keep_picture: function (pathPtr, share) {
    const path = UTF8ToString(pathPtr);
    let bytes;
    try {
      bytes = FS.readFile(path);
    } catch (e) {
      webHost.log('warning: no picture at ' + path);
      webHost.notice(share ? 'Could not share the picture' : 'Could not save the picture');
      return;
    }
    const name = 'Kalvenor-' + (++webHost.pictures) + '.png';
    const blob = new Blob([bytes], {type: 'image/png'});
    const file = typeof File === 'function' ? new File([blob], name, {type: 'image/png'}) : null;
    const saved = () => {
      webHost.download(blob, name);
      webHost.log('saved ' + name);
      webHost.notice('Saved to Downloads');
    };
    if (!share || !file || !navigator.canShare || !navigator.canShare({files: [file]})) {
      saved();
      return;
    }
    navigator.share({files: [file], title: 'Wedding Day'}).then(() => {
      webHost.log('shared ' + name);
      webHost.notice('Shared');
    }, (error) => {
      webHost.log('share failed: ' + error);
      const aborted = error && error.name === 'AbortError';
      webHost.notice(aborted ? 'Not shared' : 'Could not share the picture');
    });
  },
});
