'use strict';
// The page around the game: checks what the browser offers, shows a loading bar while the
// files arrive, keeps the data folder in the browser's storage, and starts the program.
//
//   index.html                       play (progress in IndexedDB, at /data)
//   index.html?scene-index=N         play, starting at build index N
//   index.html#level=TEXT            play a level link (ropefall link encode FILE)
//   index.html?headless&scene-index=N&input=URL&frames=F[&seed=S]
//                                    the headless runner: its summary lines go to the
//                                    console, then the title becomes "ropefall: done"
//   ...&test                         frames on the fixed 1/60 s step, held and advanced by
//                                    window.ropefallTest (for the browser test)
(function () {
  const params = new URLSearchParams(location.search);
  const headless = params.has('headless');
  const dataFolder = '/data';
  const cover = document.getElementById('cover');
  const bar = document.querySelector('#bar > div');
  const message = document.getElementById('message');
  const go = document.getElementById('go');

  function show(text) {
    cover.hidden = false;
    document.getElementById('bar').hidden = true;
    message.hidden = false;
    message.textContent = text;
  }

  function fail(text) {
    show(text);
    document.title = 'ropefall: failed';
    console.error('ropefall: ' + text);
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('This browser cannot run WebAssembly, which Ropefall needs. Open the page in a current ' +
         'Chrome, Firefox, Safari or Edge, with WebAssembly allowed.');
    return;
  }

  // Loading: the .wasm is fetched here, the .data by the packed files' loader; the bar shows both.
  const received = { wasm: 0, data: 0 };
  let expected = { wasm: 1, data: 1 };
  function progress() {
    const done = received.wasm + received.data, total = expected.wasm + expected.data;
    bar.style.width = Math.min(100, (100 * done) / total).toFixed(1) + '%';
  }

  async function download(url, onBytes) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
    if (!response.body || !response.body.getReader) return new Uint8Array(await response.arrayBuffer());
    const reader = response.body.getReader();
    const chunks = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      length += value.length;
      onBytes(length);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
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

  function mountDataFolder() {
    const FS = Module.FS;
    FS.mkdir(dataFolder);
    const storageMissing = () => {
      show('This browser does not let Ropefall keep your progress (its storage, IndexedDB, is ' +
           'turned off or not available, as in some private windows). You can play, but ' +
           'nothing is kept when the page closes.');
      go.hidden = false;
      go.onclick = () => {
        go.hidden = true;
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
      .catch((e) => fail('Could not read the input script ' + url + ': ' + e.message));
  }

  function argumentsFromAddress() {
    const args = [];
    if (params.has('scene-index')) args.push('--scene-index', params.get('scene-index'));
    const link = /(?:^|&)level=([^&]*)/.exec(location.hash.slice(1));
    if (link) args.push('--level-link', link[1]);
    if (!headless) return args.concat(['--data-dir', dataFolder]);
    args.unshift('--headless');
    if (params.has('input')) args.push('--input', '/input.txt');
    if (params.has('frames')) args.push('--frames', params.get('frames'));
    if (params.has('seed')) args.push('--seed', params.get('seed'));
    return args;
  }

  // Test mode: every frame is a fixed 1/60 s step, and frames run only while the test
  // has allowed some (ropefallTest.advance), so input lands on the frame it names.
  function installTestHooks() {
    let held = true, allowed = 0, waiting = null;
    const test = { frames: 0, scene: -1, sceneStartFrame: 0, sceneLoads: 0 };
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
    Module.ropefallSceneLoaded = (index) => {
      test.scene = index;
      test.sceneStartFrame = test.frames;
      test.sceneLoads++;
    };
    window.ropefallTest = test;
  }

  const Module = (window.Module = {
    canvas: document.getElementById('canvas'),
    print: (line) => console.log(line),
    printErr: (line) => console.error(line),
    // A start the program cannot make (a damaged level link) is told on the page.
    ropefallFail: (text) => fail(text),
    preRun: [mountDataFolder, fetchInput],
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) {
        received.data = Number(m[1]);
        progress();
      }
    },
    instantiateWasm: (imports, receive) => {
      download('ropefall.wasm', (n) => {
        received.wasm = n;
        progress();
      })
        .then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then((result) => receive(result.instance, result.module))
        .catch((e) => fail('Could not load the game: ' + e.message));
      return {};
    },
    onAbort: (what) => fail('The game stopped: ' + what),
    onRuntimeInitialized: () => {
      cover.hidden = true;
      const args = argumentsFromAddress();
      if (headless) {
        const started = performance.now();
        Module.callMain(args);
        window.ropefallRunMilliseconds = performance.now() - started;
        document.title = 'ropefall: done';
      } else {
        Module.callMain(args);
      }
    },
  });
  if (params.has('test')) installTestHooks();

  // Touch belongs to the game: no scrolling, zooming or mouse events made up from touches.
  for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel']) {
    Module.canvas.addEventListener(type, (e) => e.preventDefault(), { passive: false });
  }
  Module.canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // Sound starts with the first touch: browsers let a page's audio run only after a gesture,
  // and count a finger's lift (not its landing) as one, so every lift tries until it runs.
  function resumeSound() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume().catch(() => {});
  }
  for (const type of ['touchend', 'mouseup', 'pointerup', 'keydown']) document.addEventListener(type, resumeSound, true);

  if (!headless && 'serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('ropefall: no offline copy: ' + e.message));
  }

  fetch('build.json')
    .then((r) => (r.ok ? r.json() : null))
    .then((build) => {
      if (build) expected = { wasm: build.sizes['ropefall.wasm'], data: build.sizes['ropefall.data'] };
    })
    .catch(() => {})
    .finally(() => {
      const script = document.createElement('script');
      script.src = 'ropefall.js';
      script.onerror = () => fail('Could not load the game (ropefall.js). Check the connection and reload.');
      document.body.appendChild(script);
    });
})();
