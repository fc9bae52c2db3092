// The page's download: what comes before the first frame (its bytes, and its time over a
// slow phone line, printed), the sounds made on the device after it, the server that
// serves the build as a host would, and every failed or damaged download ending in a
// plain message with "Try again".
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { firstDownload, servedPage, webFolder } from './support.mjs';

const budget = 2 * 1048576;  // gzipped bytes before the first frame

const site = servedPage();

// The build's own names for its files (with their hashes), from index.html.
function builtFiles() {
  const html = readFileSync(join(webFolder, 'index.html'), 'utf8');
  const m = /window\.ropefallBuild = (\{.*?\});/.exec(html);
  assert.ok(m, 'index.html names no build files');
  return JSON.parse(m[1]).files;
}

describe('the first download', () => {
  test('stays within 2 MiB gzipped', () => {
    const { total, files } = firstDownload(webFolder);
    for (const f of files) console.log(`  ${f.name}: ${(f.bytes / 1024).toFixed(0)} KiB gzipped`);
    console.log(`download_bytes_compressed ${total} (${(total / 1048576).toFixed(2)} MiB)`);
    assert.equal(files.length, 5, files.map((f) => f.name).join(', '));
    assert.ok(total <= budget, `${total} bytes`);
  });

  test('over a 1.6 Mbit/s, 150 ms line: bytes and time before the first frame, then the sounds', async () => {
    const context = await site.browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: 150, downloadThroughput: (1.6e6 / 8), uploadThroughput: (750e3 / 8),
    });
    await page.goto(site.url + 'index.html');
    await page.waitForFunction(() => window.ropefallFirstFrameAt !== undefined, null, { timeout: 120000 });
    // Everything that had arrived when the first frame was drawn, as the page itself saw it.
    const { bytes, seconds } = await page.evaluate(() => {
      const at = window.ropefallFirstFrameAt;
      const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
      return { bytes: entries.filter((e) => e.responseEnd <= at).reduce((sum, e) => sum + e.transferSize, 0), seconds: at / 1000 };
    });
    console.log(`bytes_before_first_frame ${bytes} (${(bytes / 1048576).toFixed(2)} MiB)`);
    console.log(`first_frame_seconds_slow_line ${seconds.toFixed(1)} (1.6 Mbit/s, 150 ms; goal 10)`);
    assert.ok(bytes <= budget, `${bytes} bytes before the first frame`);
    assert.equal(await page.locator('#cover').isHidden(), true, 'the game is on the screen');

    // The sounds come after the first frame, made on the device.
    await page.waitForFunction(() => window.Module.ropefallSoundsMade !== undefined, null, { timeout: 120000 });
    const sounds = await page.evaluate(() => window.Module.ropefallSoundsMade);
    console.log(`sounds made on the device: ${sounds.count} in ${(sounds.milliseconds / 1000).toFixed(2)} s of frames ` +
                `after the first (${sounds.frames} frames)`);
    assert.ok(sounds.count >= 18, JSON.stringify(sounds));
    await context.close();
  });
});

describe('the server', () => {
  test('sends what a browser accepts, with the right types and cache lifetimes', async () => {
    const files = builtFiles();
    const get = (path, encoding, extra = {}) =>
      fetch(site.url + path, { headers: { 'Accept-Encoding': encoding, ...extra } });
    const cases = [
      { path: 'index.html', encoding: 'gzip, deflate, br', sent: 'br', type: /^text\/html/, cache: 'no-cache' },
      { path: '', encoding: 'gzip', sent: 'gzip', type: /^text\/html/, cache: 'no-cache' },
      { path: 'sw.js', encoding: 'br;q=0, gzip', sent: 'gzip', type: /^text\/javascript/, cache: 'no-cache' },
      { path: files['ropefall.wasm'].url, encoding: 'br', sent: 'br', type: /^application\/wasm$/, cache: 'public, max-age=31536000, immutable' },
      { path: files['ropefall.data'].url, encoding: 'identity', sent: null, type: /^application\/octet-stream$/, cache: 'public, max-age=31536000, immutable' },
      { path: files['ropefall.js'].url, encoding: 'gzip', sent: 'gzip', type: /^text\/javascript/, cache: 'public, max-age=31536000, immutable' },
      { path: 'manifest.webmanifest', encoding: '', sent: null, type: /^application\/manifest\+json$/, cache: 'no-cache' },
    ];
    for (const c of cases) {
      // Node's fetch undoes gzip and brotli itself, so the body checks the file whole either way.
      const response = await get(c.path, c.encoding);
      assert.equal(response.status, 200, c.path);
      assert.match(response.headers.get('content-type'), c.type, c.path);
      assert.equal(response.headers.get('content-encoding'), c.sent, c.path);
      assert.equal(response.headers.get('cache-control'), c.cache, c.path);
      assert.match(response.headers.get('vary') || '', /Accept-Encoding/, c.path);
      const body = Buffer.from(await response.arrayBuffer());
      assert.deepEqual(body, readFileSync(join(webFolder, c.path || 'index.html')), c.path);
    }
    const first = await get('index.html', 'gzip');
    const again = await get('index.html', 'gzip', { 'If-None-Match': first.headers.get('etag') });
    assert.equal(again.status, 304, 'a page already held is not sent again');
    for (const path of ['missing.js', '..%2f..%2fetc%2fpasswd', 'index.html.gz', '%2e%2e/README.md']) {
      assert.equal((await get(path, 'gzip')).status, 404, path);
    }
  });
});

describe('a failed or damaged download', () => {
  // Each case changes one file on its way to the page.
  const files = () => builtFiles();
  const cases = [
    { what: 'the code is missing', file: 'ropefall.wasm', fulfil: { status: 404 }, says: /server answered 404/ },
    { what: 'the packed files are missing', file: 'ropefall.data', fulfil: { status: 404 }, says: /server answered 404/ },
    { what: 'the packed files are cut short', file: 'ropefall.data', body: (b) => b.subarray(0, b.length >> 1), says: /arrived damaged: ropefall\.data has \d+ of its \d+ bytes/ },
    { what: 'the packed files are altered', file: 'ropefall.data', body: (b) => { const c = Buffer.from(b); c[c.length >> 1] ^= 0xff; return c; }, says: /arrived damaged: ropefall\.data is not the file/ },
    { what: 'the code is corrupt', file: 'ropefall.wasm', body: (b) => { const c = Buffer.from(b); c.fill(0, 0, 64); return c; }, says: /arrived damaged: ropefall\.wasm/ },
    { what: 'the script is missing', file: 'ropefall.js', fulfil: { status: 404 }, says: /ropefall\.js is missing or damaged/ },
    { what: 'the script is cut short', file: 'ropefall.js', body: (b) => b.subarray(0, b.length >> 1), says: /ropefall\.js is missing or damaged/ },
    { what: 'the connection breaks', file: 'ropefall.data', abort: true, says: /could not be downloaded|broke off/ },
  ];
  for (const c of cases) {
    test(`${c.what}: a plain message and "Try again", which starts the game once the file is whole`, async () => {
      const context = await site.browser.newContext({ viewport: { width: 390, height: 844 }, serviceWorkers: 'block' });
      const name = files()[c.file].url;
      let damage = true;
      await context.route(`**/${name}`, async (route) => {
        if (!damage) return route.continue();
        if (c.abort) return route.abort('connectionreset');
        if (c.fulfil) return route.fulfill(c.fulfil);
        const response = await route.fetch();
        return route.fulfill({ response, body: c.body(await response.body()) });
      });
      const page = await context.newPage();
      await page.goto(site.url + 'index.html');
      await page.locator('#message').waitFor({ state: 'visible', timeout: 60000 });
      assert.match(await page.locator('#message').textContent(), c.says);
      assert.equal(await page.locator('#retry').isVisible(), true);
      assert.equal(await page.locator('#bar').isVisible(), false, 'no bar left standing');
      damage = false;
      await page.locator('#retry').click();
      await page.waitForFunction(() => window.ropefallFirstFrameAt !== undefined, null, { timeout: 120000 });
      await context.close();
    });
  }
});
