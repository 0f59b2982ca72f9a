// Web Audio for WebAudio.cpp: one context, a gain node for the music and one for the effects.
// Buffers are decoded by the browser from the files' bytes and cached by path; a failed decode
// warns once and stays failed until the file is unloaded. Effects are tracked by the ids the
// engine hands out, from their start (even while their file still decodes) to their end.
mergeInto(LibraryManager.library, {
  $webAudio: {
    context: null, musicGain: null, effectsGain: null,
    buffers: null,        // path -> Promise<AudioBuffer|null>, made with the context
    effects: null,        // id -> {source, pending}
    music: null,          // {path, loop, source, startedAt, offset, paused, playing, release}
    musicVolume: 1, effectsVolume: 1, effectsPaused: false, heard: false,
    // No context before the page's first gesture: browsers would hold it suspended, and what
    // the game plays until then (the splash's sounds) is dropped.
    listen: function () {
      const heard = () => { webAudio.heard = true; };
      for (const type of ['pointerdown', 'touchend', 'keydown']) {
        window.addEventListener(type, heard, {capture: true, once: true});
      }
    },
    ensure: function () {
      if (webAudio.context) return webAudio.context;
      if (!webAudio.heard) return null;
      const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
      if (!Context) return null;
      const ctx = new Context();
      webAudio.context = ctx;
      webAudio.buffers = new Map();
      webAudio.effects = new Map();
      webAudio.musicGain = ctx.createGain();
      webAudio.musicGain.gain.value = webAudio.musicVolume;
      webAudio.musicGain.connect(ctx.destination);
      webAudio.effectsGain = ctx.createGain();
      webAudio.effectsGain.gain.value = webAudio.effectsVolume;
      webAudio.effectsGain.connect(ctx.destination);
      return ctx;
    },
    buffer: function (path) {
      const ctx = webAudio.ensure();
      if (!ctx) return Promise.resolve(null);
      let pending = webAudio.buffers.get(path);
      if (!pending) {
        let bytes;
        try {
          bytes = FS.readFile(path);
        } catch (e) {
          console.warn('could not read sound ' + path);
          bytes = null;
        }
        pending = bytes ? new Promise((resolve) => {
          ctx.decodeAudioData(bytes.slice().buffer, resolve, () => {
            console.warn('could not decode sound ' + path);
            resolve(null);
          });
        }) : Promise.resolve(null);
        webAudio.buffers.set(path, pending);
      }
      return pending;
    },
    startMusic: function (offset) {
      const m = webAudio.music;
      const ctx = webAudio.context;
      webAudio.buffer(m.path).then((buffer) => {
        if (webAudio.music !== m || !m.playing || m.paused || m.source || !buffer) {
          if (!buffer && webAudio.music === m) m.playing = false;
          return;
        }
        const source = ctx.createBufferSource();
        source.buffer = buffer;
        source.loop = m.loop;
        source.connect(webAudio.musicGain);
        source.onended = () => { if (m.source === source && !m.loop) m.playing = false; };
        m.offset = offset % buffer.duration;
        m.startedAt = ctx.currentTime - m.offset;
        m.duration = buffer.duration;
        source.start(0, m.offset);
        m.source = source;
      });
    },
    stopSource: function (holder) {
      if (!holder.source) return;
      holder.source.onended = null;
      try { holder.source.stop(); } catch (e) { /* never started */ }
      holder.source.disconnect();
      holder.source = null;
    },
  },

  $webAudio__postset: 'webAudio.listen();',
  web_audio_music_play__deps: ['$webAudio'],
  web_audio_music_play: function (pathPtr, loop) {
    const path = UTF8ToString(pathPtr);
    if (!webAudio.ensure()) return;
    if (webAudio.music) webAudio.stopSource(webAudio.music);
    webAudio.music = {path, loop: !!loop, source: null, offset: 0, paused: false, playing: true};
    webAudio.startMusic(0);
  },
  web_audio_music_stop__deps: ['$webAudio'],
  web_audio_music_stop: function (release) {
    const m = webAudio.music;
    if (!m) return;
    webAudio.stopSource(m);
    m.playing = false;
    if (release) {
      webAudio.buffers.delete(m.path);
      webAudio.music = null;
    }
  },
  web_audio_music_pause__deps: ['$webAudio'],
  web_audio_music_pause: function () {
    const m = webAudio.music;
    if (!m || !m.playing || m.paused) return;
    if (m.source) m.offset = webAudio.context.currentTime - m.startedAt;
    webAudio.stopSource(m);
    m.paused = true;
  },
  web_audio_music_resume__deps: ['$webAudio'],
  web_audio_music_resume: function () {
    const m = webAudio.music;
    if (!m || !m.paused) return;
    m.paused = false;
    webAudio.startMusic(m.offset || 0);
  },
  web_audio_music_playing__deps: ['$webAudio'],
  web_audio_music_playing: function () {
    const m = webAudio.music;
    return m && m.playing && !m.paused ? 1 : 0;
  },
  web_audio_music_volume__deps: ['$webAudio'],
  web_audio_music_volume: function (volume) {
    webAudio.musicVolume = volume;
    if (webAudio.musicGain) webAudio.musicGain.gain.value = volume;
  },

  web_audio_effect_play__deps: ['$webAudio'],
  web_audio_effect_play: function (id, pathPtr, loop, pan, gain) {
    const path = UTF8ToString(pathPtr);
    const ctx = webAudio.ensure();
    if (!ctx) return;
    const effect = {source: null, pending: true};
    webAudio.effects.set(id, effect);
    webAudio.buffer(path).then((buffer) => {
      if (webAudio.effects.get(id) !== effect) return;  // stopped while decoding
      if (!buffer) {
        webAudio.effects.delete(id);
        return;
      }
      const source = ctx.createBufferSource();
      source.buffer = buffer;
      source.loop = !!loop;
      const level = ctx.createGain();
      level.gain.value = gain;
      let out = level;
      if (ctx.createStereoPanner) {
        const panner = ctx.createStereoPanner();
        panner.pan.value = pan;
        level.connect(panner);
        out = panner;
      }
      source.connect(level);
      out.connect(webAudio.effectsGain);
      source.onended = () => {
        if (webAudio.effects.get(id) === effect) webAudio.effects.delete(id);
      };
      effect.source = source;
      effect.pending = false;
      source.start();
      if (webAudio.effectsPaused) ctx.suspend();
    });
  },
  web_audio_effect_stop__deps: ['$webAudio'],
  web_audio_effect_stop: function (id) {
    if (!webAudio.effects) return;
    const effect = webAudio.effects.get(id);
    if (!effect) return;
    webAudio.effects.delete(id);
    webAudio.stopSource(effect);
  },
  web_audio_effect_playing__deps: ['$webAudio'],
  web_audio_effect_playing: function (id) {
    return webAudio.effects && webAudio.effects.has(id) ? 1 : 0;
  },
  web_audio_effects_pause__deps: ['$webAudio'],
  web_audio_effects_pause: function (paused) {
    // Effects pause with the whole context (the app in the background); the music pauses itself.
    webAudio.effectsPaused = !!paused;
    const ctx = webAudio.context;
    if (!ctx) return;
    if (paused) ctx.suspend(); else ctx.resume();
  },
  web_audio_effects_stop__deps: ['$webAudio'],
  web_audio_effects_stop: function () {
    if (!webAudio.effects) return;
    for (const effect of webAudio.effects.values()) webAudio.stopSource(effect);
    webAudio.effects.clear();
  },
  web_audio_effects_volume__deps: ['$webAudio'],
  web_audio_effects_volume: function (volume) {
    webAudio.effectsVolume = volume;
    if (webAudio.effectsGain) webAudio.effectsGain.gain.value = volume;
  },
  web_audio_preload__deps: ['$webAudio'],
  web_audio_preload: function (pathPtr) {
    webAudio.buffer(UTF8ToString(pathPtr));
  },
  web_audio_unload__deps: ['$webAudio'],
  web_audio_unload: function (pathPtr) {
    if (webAudio.buffers) webAudio.buffers.delete(UTF8ToString(pathPtr));
  },
});
