'use strict';
// The page around the game: checks what the browser offers, downloads the game's files
// (checking their size and checksum) under a loading bar, keeps the data folder in the
// browser's storage, fits the canvas to the screen, and starts the program.
//
//   index.html                       play (progress in IndexedDB, at /data)
//   index.html?scene-index=N         play, starting at build index N
//   index.html#level=TEXT            play a level link (ropefall link encode FILE)
//   index.html#edit[=TEXT]           the level editor, on a new level or a level link's
//   index.html?headless&scene-index=N&input=URL&frames=F[&seed=S][&frame-work]
//                                    the headless runner: its summary lines go to the
//                                    console, then the title becomes "ropefall: done"
//   ...&test                         frames on the fixed 1/60 s step, held and advanced by
//                                    window.ropefallTest (for the browser test)
//
// The build writes window.ropefallBuild into index.html: each file's name on the server
// (with its content hash, so it can be cached for ever), size and SHA-256.
(function () {
  const params = new URLSearchParams(location.search);
  const headless = params.has('headless');
  const testing = params.has('test');
  const dataFolder = '/data';
  const build = window.ropefallBuild || { build: 'dev', files: {} };
  const cover = document.getElementById('cover');
  const barBox = document.getElementById('bar');
  const bar = barBox.firstElementChild;
  const message = document.getElementById('message');
  const go = document.getElementById('go');
  const retry = document.getElementById('retry');
  const turn = document.getElementById('turn');
  const canvas = document.getElementById('canvas');
  let failed = false;

  // The page's own texts in the browser's language, from the game's tables (the build
  // writes their "web." keys into index.html), matched as the game matches the device:
  // the exact tag, else the same language ("pt-PT" reads pt-BR); English otherwise.
  const texts = build.texts || {};
  const language = (() => {
    const known = Object.keys(texts);
    const part = (tag) => tag.split('-')[0].toLowerCase();
    for (const tag of navigator.languages || [navigator.language || '']) {
      const exact = known.find((code) => code.toLowerCase() === tag.toLowerCase());
      if (exact) return exact;
      const near = known.find((code) => part(code) === part(tag));
      if (near) return near;
    }
    return 'en';
  })();
  function say(key, ...values) {
    const text = (texts[language] || {})[key] || (texts.en || {})[key] || key;
    return text.replace(/\{(\d+)\}/g, (whole, n) => (values[n] !== undefined ? String(values[n]) : whole));
  }
  if (build.texts) {
    document.documentElement.lang = language;
    retry.textContent = say('web.retry');
    go.textContent = say('web.play_unsaved');
    turn.querySelector('div').textContent = say('web.turn_upright');
  }

  function file(name) {
    return build.files[name] || { url: name };
  }

  function show(text) {
    cover.hidden = false;
    barBox.hidden = true;
    message.hidden = false;
    message.textContent = text;
  }

  // A failure the player can do something about ends with "Try again": a new page load,
  // past any copy kept for offline play, which may be the damaged one.
  function fail(text, canRetry = true) {
    if (failed) return;
    failed = true;
    show(text);
    go.hidden = true;
    retry.hidden = !canRetry;
    if (canRetry) retry.focus();
    document.title = 'ropefall: failed';
    console.error('ropefall: ' + text);
  }
  retry.onclick = () => {
    retry.disabled = true;
    const forget = window.caches
      ? caches.keys().then((names) => Promise.all(names.filter((n) => n.startsWith('ropefall-')).map((n) => caches.delete(n))))
      : Promise.resolve();
    forget.catch(() => {}).finally(() => location.reload());
  };

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail(say('web.no_wasm'), false);
    return;
  }

  class DownloadError extends Error {}
  const connection = say('web.connection');

  // Loading: the .wasm and the .data are fetched here, side by side; the bar shows both.
  const received = { 'ropefall.wasm': 0, 'ropefall.data': 0 };
  function progress() {
    let done = 0, total = 0;
    for (const name of Object.keys(received)) {
      done += received[name];
      total += file(name).size || 1;
    }
    const percent = Math.min(100, (100 * done) / total);
    bar.style.transform = 'scaleX(' + (percent / 100).toFixed(3) + ')';
    barBox.setAttribute('aria-valuenow', String(Math.floor(percent)));
  }

  async function sha256(bytes) {
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
  }

  // Chunks that arrive together (a fast line, or a copy kept for offline play) would all be
  // taken in one long task; a pause between slices of this many milliseconds lets the page
  // draw and answer meanwhile.
  const sliceMilliseconds = 8;
  const pause = () => new Promise((resolve) => setTimeout(resolve, 0));
  const firstPaintWait = 1000;  // ms the downloads wait at most for the cover's first paint

  // The file's bytes, or a DownloadError that says in plain words what went wrong.
  async function download(name) {
    const { url, size, hash } = file(name);
    let response;
    try {
      response = await fetch(url);
    } catch (e) {
      throw new DownloadError(say('web.download_failed', name, e.message, connection));
    }
    if (!response.ok) {
      throw new DownloadError(say('web.server_answered', response.status, response.statusText, name, connection));
    }
    let bytes;
    try {
      if (!response.body || !response.body.getReader) {
        bytes = new Uint8Array(await response.arrayBuffer());
      } else {
        const reader = response.body.getReader();
        const chunks = [];
        let length = 0;
        let sliceBegun = performance.now();
        for (;;) {
          const { done, value } = await reader.read();
          if (done) break;
          chunks.push(value);
          length += value.length;
          received[name] = length;
          progress();
          if (performance.now() - sliceBegun > sliceMilliseconds) {
            await pause();
            sliceBegun = performance.now();
          }
        }
        bytes = new Uint8Array(length);
        let at = 0;
        for (const chunk of chunks) {
          bytes.set(chunk, at);
          at += chunk.length;
        }
      }
    } catch (e) {
      throw new DownloadError(say('web.broke_off', name, e.message, connection));
    }
    if (size !== undefined && bytes.length !== size) {
      throw new DownloadError(say('web.short', name, bytes.length, size, connection));
    }
    // Only secure pages (https, this machine) have the digest; elsewhere the size must do.
    if (hash && window.crypto && crypto.subtle && (await sha256(bytes)) !== hash) {
      throw new DownloadError(say('web.wrong_file', name, connection));
    }
    received[name] = bytes.length;
    progress();
    return bytes;
  }

  // The data folder: read back from IndexedDB before main runs, written back after every
  // file the game writes (one write-back at a time; a change during one starts another).
  let syncing = false, syncAgain = false;
  const whenSaved = [];
  function persist() {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    Module.FS.syncfs(false, (error) => {
      syncing = false;
      if (error) console.error('ropefall: could not save to the browser storage: ' + error);
      if (syncAgain) {
        syncAgain = false;
        persist();
      } else {
        whenSaved.splice(0).forEach((resolve) => resolve());
      }
    });
  }

  // Asks the browser to keep the storage when it runs short of room, instead of
  // clearing it with the player's progress. The answer is the browser's.
  function keepStorage() {
    const storage = navigator.storage;
    if (!storage || !storage.persist) return;
    Promise.resolve(storage.persisted ? storage.persisted() : false)
      .then((already) => already || storage.persist())
      .then((kept) => { window.ropefallStorageKept = kept; })
      .catch(() => {});
  }

  function mountDataFolder() {
    const FS = Module.FS;
    FS.mkdir(dataFolder);
    const storageMissing = () => {
      show(say('web.no_storage'));
      go.hidden = false;
      go.onclick = () => {
        go.hidden = true;
        message.hidden = true;
        Module.removeRunDependency('data folder');
      };
    };
    if (typeof indexedDB === 'undefined') {
      Module.addRunDependency('data folder');
      storageMissing();
      return;
    }
    FS.mount(FS.filesystems.IDBFS, {}, dataFolder);
    Module.addRunDependency('data folder');
    FS.syncfs(true, (error) => {
      if (error) {
        console.error('ropefall: browser storage: ' + error);
        FS.unmount(dataFolder);
        storageMissing();
        return;
      }
      Module.ropefallPersist = persist;
      if (!headless) keepStorage();
      Module.removeRunDependency('data folder');
    });
  }

  // The headless runner's input script, fetched into the in-memory file system.
  function fetchInput() {
    const url = params.get('input');
    if (!url) return;
    Module.addRunDependency('input script');
    fetch(url)
      .then((r) => {
        if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
        return r.text();
      })
      .then((text) => {
        Module.FS.writeFile('/input.txt', text);
        Module.removeRunDependency('input script');
      })
      .catch((e) => fail('Could not read the input script ' + url + ': ' + e.message, false));
  }

  function argumentsFromAddress() {
    const args = [];
    if (params.has('scene-index')) args.push('--scene-index', params.get('scene-index'));
    const fragment = location.hash.slice(1);
    const edit = /(?:^|&)edit(?:=([^&]*))?(?:&|$)/.exec(fragment);
    const link = edit ? edit[1] : (/(?:^|&)level=([^&]*)/.exec(fragment) || [])[1];
    if (edit) args.push('--edit');
    if (link) args.push('--level-link', link);
    if (!headless) return args.concat(['--data-dir', dataFolder]);
    args.unshift('--headless');
    if (params.has('input')) args.push('--input', '/input.txt');
    if (params.has('frames')) args.push('--frames', params.get('frames'));
    if (params.has('seed')) args.push('--seed', params.get('seed'));
    if (params.has('frame-work')) args.push('--frame-work');
    return args;
  }

  // The level editor's live solver (Module.ropefallSolver, asked by the program): a second
  // instance of the program in a worker (solver_worker.js), made from the code and the
  // files this page has already checked. A new layout ends the worker on the one before.
  // `answer` is the latest answer line, `version` counts them, `layout` is the last text,
  // `busy` holds while a worker is on it.
  function installSolver() {
    const solver = { answer: '', version: 0, layout: '', busy: false };
    let worker = null;
    const tell = (line) => {
      solver.answer = line;
      solver.version++;
    };
    const stop = () => {
      if (worker) worker.terminate();
      worker = null;
      solver.busy = false;
    };
    const failed = (why) => {
      // As the native solver words it.
      tell(JSON.stringify({ state: 'unavailable', note: 'the solver failed: ' + why }));
      stop();
    };
    solver.solve = (layout) => {
      stop();
      if (typeof Worker !== 'function' || !wasm || !Module.getPreloadedPackage) return false;
      solver.layout = layout;
      tell('{"state":"working"}');
      const mine = (worker = new Worker(file('solver_worker.js').url));
      solver.busy = true;
      let answered = false;
      mine.onmessage = (e) => {
        if (worker !== mine) return;
        if (e.data.answer) {
          answered = true;
          tell(e.data.answer);
        } else if (e.data.failed) {
          failed(e.data.failed);
        } else if ('done' in e.data) {
          if (!answered) failed('exit ' + e.data.done);
          stop();
        }
      };
      mine.onerror = (e) => {
        if (worker === mine) failed(e.message || 'the worker stopped');
      };
      const { url, integrity } = file('ropefall.js');
      mine.postMessage({ code: wasm, script: { url: new URL(url, location.href).href, integrity },
                         data: Module.getPreloadedPackage(), layout });
      return true;
    };
    solver.cancel = () => {
      stop();
      tell('{"state":"idle"}');
    };
    Module.ropefallSolver = solver;
  }

  // Test mode: every frame is a fixed 1/60 s step, and frames run only while the test
  // has allowed some (ropefallTest.advance), so input lands on the frame it names.
  function installTestHooks() {
    let held = true, allowed = 0, waiting = null;
    const test = { frames: 0, scene: -1, scenePath: '', sceneStartFrame: 0, sceneLoads: 0 };
    // Resolves once everything written so far is in the browser's storage.
    test.saved = () => new Promise((resolve) => (syncing ? whenSaved.push(resolve) : resolve()));
    test.hold = () => { held = true; };
    test.release = () => { held = false; };
    test.advance = (n) => new Promise((resolve) => {
      allowed += n;
      waiting = resolve;
    });
    Module.ropefallGate = () => {
      if (!held) {
        test.frames++;
        return 2;
      }
      if (allowed === 0) {
        if (waiting) {
          const resolve = waiting;
          waiting = null;
          resolve(test.frames);
        }
        return 0;
      }
      allowed--;
      test.frames++;
      return 2;
    };
    Module.ropefallSceneLoaded = (index, path) => {
      test.scene = index;
      test.scenePath = path;
      test.sceneStartFrame = test.frames;
      test.sceneLoads++;
    };
    window.ropefallTest = test;
  }

  // The canvas: the largest 9:16 area inside the visible part of the page less the
  // safe-area insets (notches, rounded corners, the home bar), centred; the page's own
  // background, in the theme colour, is the letterbox. Its buffer has that size times
  // the device's pixel ratio, at most 2 (or less while frames run slow): past 2 the
  // picture looks no sharper on a phone and costs the battery.
  const design = { width: 540, height: 960 };
  let ratioCap = 2;
  let started = false;  // SDL takes a canvas sized by the page before it starts for one sized by others
  const insetsProbe = document.getElementById('insets');
  const coarse = window.matchMedia ? window.matchMedia('(pointer: coarse)') : { matches: false };

  function insets() {
    const style = getComputedStyle(insetsProbe);
    const px = (v) => parseFloat(v) || 0;
    return { top: px(style.paddingTop), right: px(style.paddingRight), bottom: px(style.paddingBottom), left: px(style.paddingLeft) };
  }

  function fit() {
    const view = window.visualViewport;
    const width = view ? view.width : window.innerWidth;
    const height = view ? view.height : window.innerHeight;
    const left0 = view ? view.offsetLeft : 0, top0 = view ? view.offsetTop : 0;
    const inset = insets();
    const areaW = Math.max(1, width - inset.left - inset.right);
    const areaH = Math.max(1, height - inset.top - inset.bottom);
    // A phone on its side shows the game as a strip too small to play: ask to turn it.
    const sideways = coarse.matches && width > height && height < 600 && !headless;
    turn.hidden = !sideways;
    setPaused();
    const scale = Math.min(areaW / design.width, areaH / design.height);
    const cssW = Math.max(1, Math.floor(design.width * scale)), cssH = Math.max(1, Math.floor(design.height * scale));
    const ratio = Math.max(0.5, Math.min(window.devicePixelRatio || 1, ratioCap));
    Module.ropefallCanvasSize = [Math.max(1, Math.round(cssW * ratio)), Math.max(1, Math.round(cssH * ratio))];
    canvas.dataset.ratio = String(ratio);
    // Placed from the start, so showing the game moves nothing on the page.
    canvas.style.left = Math.round(left0 + inset.left + (areaW - cssW) / 2) + 'px';
    canvas.style.top = Math.round(top0 + inset.top + (areaH - cssH) / 2) + 'px';
    if (!started) return;
    canvas.style.width = cssW + 'px';
    canvas.style.height = cssH + 'px';
  }

  // Frames that run slow (a weak phone at a high pixel ratio) lower the ratio a step, down to 1.
  function watchFrameRate() {
    if (testing || headless) return;
    let last = 0, slow = 0, counted = 0;
    const frame = (now) => {
      if (last && !Module.ropefallPaused) {
        counted++;
        if (now - last > 1000 / 40) slow++;
        if (counted === 90) {
          if (slow > 45 && ratioCap > 1) {
            ratioCap = Math.max(1, Math.min(ratioCap, window.devicePixelRatio || 1) - 0.5);
            console.warn('ropefall: frames run slow; the canvas drops to ' + ratioCap + ' pixels a point');
            fit();
          }
          counted = slow = 0;
        }
      }
      last = now;
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }

  // The game stands still and keeps quiet while the page is hidden or the phone is on
  // its side, and goes on where it was after.
  let soundWasOn = false;
  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }
  function setPaused() {
    const paused = document.hidden || !turn.hidden;
    if (paused === !!Module.ropefallPaused) return;
    Module.ropefallPaused = paused;
    const context = audioContext();
    if (!context) return;
    if (paused) {
      soundWasOn = context.state === 'running';
      context.suspend().catch(() => {});
    } else if (soundWasOn) {
      context.resume().catch(() => {});
    }
  }

  let wasm = null;  // the compiled module, once downloaded and checked
  // An error nothing caught while the game starts (the browser's own code failing under a
  // step of the start, as when it has no drawing context to give) would leave the cover
  // standing for ever: it ends the start as a failure.
  let starting = false;
  window.addEventListener('error', () => {
    if (starting) fail(say('web.could_not_start'));
  });
  const Module = (window.Module = {
    canvas,
    print: (line) => console.log(line),
    printErr: (line) => console.error(line),
    // A start the program cannot make (a damaged level link) is told on the page.
    ropefallFail: (text) => fail(text, false),  // the same link would fail again
    preRun: [mountDataFolder, fetchInput],
    locateFile: (path) => file(path).url,
    instantiateWasm: (imports, receive) => {
      WebAssembly.instantiate(wasm, imports)
        .then((instance) => receive(instance, wasm))
        .catch((e) => fail(say('web.cannot_start_browser', e.message)));
      return {};
    },
    onAbort: (what) => fail(say('web.stopped', what)),
    // Any other failure of the start, after main has returned.
    ropefallStartFailed: () => fail(say('web.could_not_start')),
    ropefallFirstFrame: () => {
      window.ropefallFirstFrameAt = performance.now();
      starting = false;
      started = true;  // the game's window exists: the page sizes the canvas from now on
      fit();
      cover.hidden = true;
      canvas.focus({ preventScroll: true });
    },
    onRuntimeInitialized: () => {
      const args = argumentsFromAddress();
      if (headless) {
        cover.hidden = true;
        const started = performance.now();
        Module.callMain(args);
        window.ropefallRunMilliseconds = performance.now() - started;
        document.title = 'ropefall: done';
        return;
      }
      fit();
      starting = true;
      // Returns at once: the start follows in tasks of its own.
      const status = Module.callMain(args);
      if (status) fail(say('web.could_not_start'));
    },
  });
  // The device's wish for less motion, kept current; the game follows it until the
  // player chooses in the settings.
  const lessMotion = window.matchMedia ? window.matchMedia('(prefers-reduced-motion: reduce)') : null;
  Module.ropefallReducedMotion = !!(lessMotion && lessMotion.matches);
  if (lessMotion && lessMotion.addEventListener) {
    lessMotion.addEventListener('change', (e) => { Module.ropefallReducedMotion = e.matches; });
  }
  if (testing) installTestHooks();
  if (!headless) installSolver();
  fit();

  for (const target of [window, window.visualViewport]) {
    if (target) target.addEventListener('resize', fit);
  }
  window.addEventListener('orientationchange', fit);
  if (coarse.addEventListener) coarse.addEventListener('change', fit);
  document.addEventListener('visibilitychange', setPaused);

  // Touch belongs to the game: no scrolling, zooming or mouse events made up from touches.
  for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel']) {
    canvas.addEventListener(type, (e) => e.preventDefault(), { passive: false });
  }
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // Sound starts with the first touch: browsers let a page's audio run only after a gesture,
  // and count a finger's lift (not its landing) as one, so every lift tries until it runs.
  function resumeSound() {
    const context = audioContext();
    if (context && context.state === 'suspended' && !Module.ropefallPaused) context.resume().catch(() => {});
  }
  for (const type of ['touchend', 'mouseup', 'pointerup', 'keydown']) document.addEventListener(type, resumeSound, true);

  if (!headless && 'serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('ropefall: no offline copy: ' + e.message));
  }

  // The program's JavaScript, checked by the browser against its checksum; one that does
  // not arrive, or does not run, is a failed download like the others.
  function loadScript() {
    return new Promise((resolve, reject) => {
      const { url, integrity } = file('ropefall.js');
      const script = document.createElement('script');
      script.src = url;
      if (integrity) script.integrity = integrity;
      const broken = new DownloadError(say('web.script_missing', connection));
      const onError = (e) => {
        if (e.filename && e.filename.endsWith(url)) reject(broken);
      };
      window.addEventListener('error', onError);
      script.onerror = () => reject(broken);
      script.onload = () => {
        window.removeEventListener('error', onError);
        if (!Module.FS) reject(broken);
        resolve();
      };
      document.body.appendChild(script);
    });
  }

  function start() {
    const data = download('ropefall.data');
    const code = download('ropefall.wasm').then((bytes) =>
      WebAssembly.compile(bytes).catch(() => {
        throw new DownloadError(say('web.code_damaged', connection));
      }));
    Promise.all([code, data])
      .then(([compiled, packed]) => {
        wasm = compiled;
        // The packed files' loader takes the bytes already here instead of fetching them.
        Module.getPreloadedPackage = () => packed.buffer;
        return loadScript();
      })
      .then(() => watchFrameRate())
      .catch((e) => fail(e instanceof DownloadError ? e.message : say('web.start_failed', e.message)));
  }
  // The big files are fetched once the cover is on the screen: they take no bandwidth from
  // the page and its script before that, and its first paint waits on none of their work.
  // A hidden page, which paints nothing, starts at once.
  let begun = false;
  const begin = () => {
    if (begun) return;
    begun = true;
    start();
  };
  const paintTimed = window.PerformanceObserver && (PerformanceObserver.supportedEntryTypes || []).includes('paint');
  if (document.hidden) {
    begin();
  } else if (paintTimed) {
    // The browser tells when the cover's first paint is on the screen.
    new PerformanceObserver((list, observer) => {
      if (!list.getEntriesByName('first-contentful-paint').length) return;
      observer.disconnect();
      begin();
    }).observe({ type: 'paint', buffered: true });
    setTimeout(begin, firstPaintWait);
  } else {
    requestAnimationFrame(() => setTimeout(begin, 0));
    setTimeout(begin, firstPaintWait);
  }
})();
