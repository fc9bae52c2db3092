// What the browser test stands on: the page's server and one for the shipped solutions,
// Debian's chromium through playwright-core, the native program, input scripts.
import { spawn, spawnSync } from 'node:child_process';
import { createReadStream, existsSync, mkdirSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { join } from 'node:path';
import { after, before } from 'node:test';

import { chromium } from 'playwright-core';
import { PNG } from 'pngjs';

export const root = new URL('../../', import.meta.url).pathname;
export const webFolder = process.env.ROPEFALL_WEB_FOLDER || join(root, 'build/web');
export const native = process.env.ROPEFALL_NATIVE || join(root, 'build/release/ropefall');
export const shots = join(root, 'build/web-test');  // the tests' screenshots

// The build served by the repository's own server (scripts/web_serve.py, as a host would
// serve it: compressed, with cache lifetimes), and the shipped solutions beside it on a
// server of their own, which lets the page read them (CORS).
export async function startServer() {
  const python = existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3';
  const child = spawn(python, [join(root, 'scripts/web_serve.py'), webFolder, '0'], { stdio: ['ignore', 'pipe', 'pipe'] });
  const url = await new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const m = /open (http:\/\/[^ ]+\/)/.exec(out);
      if (m) resolve(m[1]);
    });
    child.stderr.on('data', () => {});  // its request log
    child.on('exit', (code) => reject(new Error(`web_serve.py ended (${code}): ${out}`)));
  });
  const solutions = createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/+/, '');
    const file = join(root, 'assets/solutions', name);
    if (!/^[A-Za-z0-9_.-]+\.input$/.test(name) || !existsSync(file)) {
      response.writeHead(404).end('not found');
      return;
    }
    response.writeHead(200, { 'Content-Type': 'text/plain', 'Access-Control-Allow-Origin': '*' });
    createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => solutions.listen(0, '127.0.0.1', resolve));
  const server = { close: () => { child.kill(); solutions.close(); } };
  return { server, url, solutionsUrl: `http://127.0.0.1:${solutions.address().port}/` };
}

// The page's servers and a browser for the tests of one file: started before its first
// test, closed after its last. Their fields (server, url, solutionsUrl, browser) are
// filled in once the tests run.
export function servedPage() {
  const site = {};
  before(async () => {
    Object.assign(site, await startServer());
    site.browser = await launchBrowser();
    mkdirSync(shots, { recursive: true });
  });
  after(async () => {
    await site.browser?.close();
    site.server?.close();
  });
  return site;
}

// The chromium on PATH (or ROPEFALL_CHROMIUM); nothing downloads a browser.
export function chromiumPath() {
  if (process.env.ROPEFALL_CHROMIUM) return process.env.ROPEFALL_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = join(dir, name);
      if (existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no chromium on PATH; install Debian\'s chromium or set ROPEFALL_CHROMIUM');
}

export function launchBrowser(extraArgs = []) {
  return chromium.launch({
    executablePath: chromiumPath(),
    args: ['--enable-unsafe-swiftshader', '--disable-background-networking', '--disable-component-update',
           '--no-first-run', '--disable-sync', '--disable-quic', ...extraArgs],
  });
}

export function levels() {
  const list = JSON.parse(readFileSync(join(root, 'assets/build.json'), 'utf8')).scenes;
  return list.map((path, index) => ({ index, path, name: path.replace(/^.*\//, '').replace(/\.json$/, '') }))
    .filter((l) => l.index > 0 && existsSync(solutionPath(l)));
}

export function solutionPath(level) {
  return join(root, 'assets/solutions', level.name + '.input');
}

// An input script's events, as the game reads them ("FRAME kind X Y" or "FRAME key-down KEY").
export function parseScript(text) {
  const events = [];
  for (const raw of text.split('\n')) {
    const line = raw.replace(/#.*/, '').trim();
    if (!line) continue;
    const [when, kind, a, b] = line.split(/\s+/);
    const frame = when.endsWith('s') ? Math.floor(Number(when.slice(0, -1)) * 60 + 1e-9) + 1 : Number(when);
    events.push(kind.startsWith('key') ? { frame, kind, key: a } : { frame, kind, x: Number(a), y: Number(b) });
  }
  return events;
}

export function lastFrame(events) {
  return events.reduce((m, e) => Math.max(m, e.frame), 0);
}

export function runNative(args) {
  const started = process.hrtime.bigint();
  const run = spawnSync(native, ['--headless', ...args], { encoding: 'utf8', cwd: root });
  const milliseconds = Number(process.hrtime.bigint() - started) / 1e6;
  if (run.status !== 0) throw new Error(`${native} ${args.join(' ')} failed: ${run.stderr}`);
  return { lines: run.stdout.trim().split('\n'), milliseconds };
}

// The page's headless runner: its summary lines from the console, and the run's time.
export async function runPage(browser, url, query) {
  const page = await browser.newPage();
  const lines = [];
  page.on('console', (m) => { if (m.type() === 'log') lines.push(m.text()); });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url + 'index.html?headless&' + query);
  await page.waitForFunction(() => document.title.startsWith('ropefall: '), null, { timeout: 180000 });
  const title = await page.title();
  const milliseconds = await page.evaluate(() => window.ropefallRunMilliseconds);
  await page.close();
  if (title !== 'ropefall: done') throw new Error(`the page says "${title}": ${errors.join('; ')}`);
  return { lines, milliseconds };
}

export function readPng(path) {
  return PNG.sync.read(readFileSync(path));
}

// How far two pictures of the same size differ: the mean difference per channel (0-255),
// and the share of pixels where some channel differs by more than `far`.
export function compareImages(a, b, far = 64) {
  if (a.width !== b.width || a.height !== b.height) throw new Error(`sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  let sum = 0, farPixels = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    let worst = 0;
    for (let c = 0; c < 3; c++) {
      const d = Math.abs(a.data[i + c] - b.data[i + c]);
      sum += d;
      worst = Math.max(worst, d);
    }
    if (worst > far) farPixels++;
  }
  const pixels = a.width * a.height;
  return { mean: sum / (pixels * 3), farShare: farPixels / pixels };
}

// What a browser downloads before the first frame, as the server sends it gzipped: the
// page, its script, the program and its packed files (the build's names, with hashes).
export function firstDownload(folder) {
  const wanted = [/^index\.html$/, /^page\.[0-9a-f]{12}\.js$/, /^ropefall\.[0-9a-f]{12}\.(js|wasm|data)$/];
  const files = [];
  for (const name of readdirSync(folder)) {
    if (!wanted.some((w) => w.test(name))) continue;
    const gz = join(folder, name + '.gz');
    files.push({ name, bytes: statSync(existsSync(gz) ? gz : join(folder, name)).size });
  }
  return { total: files.reduce((sum, f) => sum + f.bytes, 0), files };
}

// Headless chromium lets a page's audio run unasked; a phone's browser lets it run only
// after a gesture (a finger's lift, not its landing). This makes the page's audio do the same.
export function phoneAudioPolicy(context) {
  return context.addInitScript(() => {
    const Real = window.AudioContext || window.webkitAudioContext;
    if (!Real) return;
    class GestureAudioContext extends Real {
      constructor(...args) {
        super(...args);
        super.suspend();
      }
      resume() {
        if (!navigator.userActivation || !navigator.userActivation.isActive) return Promise.reject(new Error('not allowed to start'));
        return super.resume();
      }
    }
    window.AudioContext = GestureAudioContext;
    window.webkitAudioContext = GestureAudioContext;
  });
}
