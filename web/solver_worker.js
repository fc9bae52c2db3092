'use strict';
// The level editor's live solver in the page: a second instance of the program, in this
// worker, runs `--solve-layout` on one layout and tells the page each answer. Its many
// headless runs take a core of their own at full speed, so the editor's frames never wait
// on them, and its game state is its own. The page ends the worker when the layout changes.
//
// In:  {code: WebAssembly.Module, script: {url, integrity}, data: ArrayBuffer, layout: TEXT}
// Out: {answer: LINE} for each answer (one JSON line), then {done: STATUS}; {failed: WHY}
//      when the program cannot start or stops.
self.onmessage = async (event) => {
  const { code, script, data, layout } = event.data;
  const failed = (why) => postMessage({ failed: String(why) });
  let source;
  try {
    // The program's script as the page took it: checked against its checksum.
    const response = await fetch(script.url, script.integrity ? { integrity: script.integrity } : {});
    if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
    source = await response.text();
  } catch (e) {
    failed('the program\'s script could not be read: ' + e.message);
    return;
  }
  self.Module = {
    print: (line) => {
      if (line.startsWith('{')) postMessage({ answer: line });
    },
    printErr: (line) => console.warn('ropefall solver: ' + line),
    instantiateWasm: (imports, receive) => {
      WebAssembly.instantiate(code, imports)
        .then((instance) => receive(instance, code))
        .catch((e) => failed(e.message));
      return {};
    },
    getPreloadedPackage: () => data,
    locateFile: (path) => path,
    onAbort: (what) => failed(what),
    onRuntimeInitialized: () => {
      self.Module.FS.writeFile('/layout.json', layout);
      const status = self.Module.callMain(['--solve-layout', '/layout.json']);
      postMessage({ done: status });
    },
  };
  const url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
  try {
    importScripts(url);
  } catch (e) {
    failed(e.message);
  } finally {
    URL.revokeObjectURL(url);
  }
};
