// The page's daily level and its SHARE button, for real in chromium: on a fixed date the
// start menu's DAILY plays that day's level, whose bytes in the page are those the native
// generator makes for the date; SHARE on the win view hands the level's address to the
// browser's share sheet where there is one, else to its clipboard, and that address plays
// the same level; #edit opens the level editor, on a new level or on a link's level.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { spawnSync } from 'node:child_process';
import { test } from 'node:test';

import {
  compareImages, lastFrame, levels, native, parseScript, readPng, root, runNative, servedPage, shots, solutionPath,
} from './support.mjs';
import { TouchPlayer } from './touch_player.mjs';

const day = '2027-01-05';
const dailyButton = { x: 428, y: 56 };  // the start menu's DAILY, in design pixels
const shareButton = { x: 270, y: 218 };  // the win view's SHARE

const site = servedPage();

async function tap(player, at) {
  const frame = (await player.levelFrame()) + 1;
  await player.play([{ frame, kind: 'press', ...at }, { frame: frame + 1, kind: 'release', ...at }]);
  await player.advanceToLevelFrame(frame + 2);
}

test('DAILY on a fixed date plays the bytes the native generator makes for it', async () => {
  const context = await site.browser.newContext({ viewport: { width: 540, height: 960 }, hasTouch: true });
  const page = await context.newPage();
  // The local wall clock of the page, in the middle of the day.
  await page.clock.setFixedTime(new Date(`${day}T12:00:00`));
  const player = await TouchPlayer.open(page, site.url + 'index.html?test');
  await player.advance(5);
  await tap(player, dailyButton);
  for (let i = 0; i < 60 && (await page.evaluate(() => window.ropefallTest.scene)) !== -1; i++) await player.advance(1);
  const path = await page.evaluate(() => window.ropefallTest.scenePath);
  assert.equal(path, `assets/daily/daily-${day}.json`, 'DAILY plays the day\'s level from the pack');
  const inPage = Buffer.from(await page.evaluate((p) => Array.from(window.Module.FS.readFile('/game/' + p)), path));

  const out = mkdtempSync(join(tmpdir(), 'ropefall-daily-'));
  const made = spawnSync(native, ['daily', '--date', day, '--out', out], { encoding: 'utf8', cwd: root });
  assert.equal(made.status, 0, made.stderr);
  const generated = readFileSync(join(out, `daily-${day}.json`));
  assert.ok(inPage.equals(generated), `the page's daily-${day}.json (${inPage.length} bytes) is not the generator's (${generated.length} bytes)`);
  await context.close();
});

// What the page's share sheet and clipboard do with a link, switched between taps:
// 'take' it, the player 'close's the sheet, the browser 'refuse's, or there is 'none'.
function fakeShareTargets() {
  window.shared = [];
  window.shareMode = { sheet: 'take', clipboard: 'take' };
  const refusal = (name) => Promise.reject(new DOMException(name === 'AbortError' ? 'Share canceled' : 'Not allowed', name));
  Object.defineProperty(navigator, 'share', {
    configurable: true,
    get: () => (window.shareMode.sheet === 'none' ? undefined : (data) => {
      if (window.shareMode.sheet === 'close') return refusal('AbortError');
      if (window.shareMode.sheet === 'refuse') return refusal('NotAllowedError');
      window.shared.push({ via: 'share', url: data.url });
      return Promise.resolve();
    }),
  });
  Object.defineProperty(navigator, 'clipboard', {
    configurable: true,
    value: {
      writeText: (text) => {
        if (window.shareMode.clipboard === 'refuse') return refusal('NotAllowedError');
        window.shared.push({ via: 'clipboard', url: text });
        return Promise.resolve();
      },
    },
  });
}

test('SHARE on the win view hands the level\'s address on and says so only once the share sheet or the clipboard took it', async () => {
  const level = levels()[0];
  const events = parseScript(readFileSync(solutionPath(level), 'utf8'));
  const context = await site.browser.newContext({ viewport: { width: 540, height: 960 }, hasTouch: true });
  await context.addInitScript(fakeShareTargets);
  const page = await context.newPage();
  const refusals = [];
  page.on('console', (m) => { if (/link was not handed on/.test(m.text())) refusals.push(m.text()); });
  const player = await TouchPlayer.open(page, site.url + 'index.html?test');
  await player.play(events);
  await player.advanceToLevelFrame(lastFrame(events) + 240);
  const cases = [
    { sheet: 'take', clipboard: 'take', via: 'share' },
    { sheet: 'none', clipboard: 'take', via: 'clipboard' },
    { sheet: 'refuse', clipboard: 'take', via: 'clipboard' },  // a sheet that fails hands it to the clipboard
    { sheet: 'close', clipboard: 'take', says: /the share sheet was closed/ },
    { sheet: 'none', clipboard: 'refuse', says: /the clipboard refused it/ },
  ];
  let address = null;
  for (const c of cases) {
    const what = `sheet ${c.sheet}, clipboard ${c.clipboard}`;
    await page.evaluate((mode) => { window.shareMode = mode; window.shared = []; }, { sheet: c.sheet, clipboard: c.clipboard });
    refusals.length = 0;
    await tap(player, shareButton);
    await player.advance(3);  // the answer comes a moment later
    await page.locator('#canvas').screenshot({ path: join(shots, `share-${c.sheet}-${c.clipboard}.png`) });
    const shared = await page.evaluate(() => window.shared);
    if (c.via) {
      assert.equal(shared.length, 1, `${what}: ${JSON.stringify(shared)}`);
      assert.equal(shared[0].via, c.via, what);
      assert.match(shared[0].url, /^http:\/\/[^#]+\/index\.html#level=1[A-Za-z0-9_-]+$/, what);
      assert.deepEqual(refusals, [], `${what}: a link handed on is not a refusal`);
      address = shared[0].url;
    } else {
      assert.deepEqual(shared, [], what);
      assert.equal(refusals.length, 1, `${what}: ${JSON.stringify(refusals)}`);
      assert.match(refusals[0], c.says, what);
    }
  }

  // The address plays the shared level, from the link.
  const linked = await context.newPage();
  await linked.goto(address.replace('index.html#', 'index.html?test#'));
  await linked.waitForFunction(() => window.ropefallTest && window.ropefallTest.sceneLoads > 0, null, { timeout: 120000 });
  assert.equal(await linked.evaluate(() => window.ropefallTest.scenePath), 'assets/level-link.json');
  await context.close();
});

test('a damaged level link says why on the page, not a loading bar', async () => {
  const context = await site.browser.newContext({ viewport: { width: 390, height: 844 } });
  const page = await context.newPage();
  await page.goto(site.url + 'index.html#level=1notalink');
  await page.locator('#message').waitFor({ state: 'visible', timeout: 120000 });
  assert.match(await page.locator('#message').textContent(), /Ropefall cannot start this level: level link: /);
  await page.screenshot({ path: join(shots, 'bad-link.png') });
  await context.close();
});

// The part of a picture below its top rows (the editor's bar, palette and message).
function below(image, top) {
  const rows = image.height - top;
  return { width: image.width, height: rows, data: image.data.subarray(top * image.width * 4) };
}

test('#edit opens the level editor, on a new level or on the level of #edit=LINK as natively', async () => {
  const unnamed = JSON.parse(readFileSync(join(root, 'assets/text/en.json'), 'utf8'))['editor.unnamed'];
  const link = spawnSync(native, ['link', 'encode', 'assets/scenes/level_01.json'], { encoding: 'utf8', cwd: root });
  assert.equal(link.status, 0, link.stderr);
  const text = link.stdout.trim().split('\n').pop();
  const frames = 10;
  for (const fragment of ['edit', `edit=${text}`]) {
    const context = await site.browser.newContext({ viewport: { width: 540, height: 960 }, hasTouch: true });
    const page = await context.newPage();
    await page.goto(`${site.url}index.html?test#${fragment}`);
    // The editor shows its layout from the end of its first frame: the frames run once the game has started.
    await page.waitForFunction(() => window.ropefallTest, null, { timeout: 120000 });
    await page.evaluate((n) => window.ropefallTest.advance(n), frames);
    assert.equal(await page.evaluate(() => window.ropefallTest.scenePath), unnamed, `#${fragment.slice(0, 20)}`);
    const name = fragment === 'edit' ? 'editor-new' : 'editor-link';
    const web = join(shots, `${name}-web.png`);
    await page.locator('#canvas').screenshot({ path: web });
    const folder = join(shots, name);
    runNative(['--edit', ...(fragment === 'edit' ? [] : ['--level-link', text]), '--frames', String(frames),
               '--screenshot-at', String(frames), '--screenshot-dir', folder]);
    // Below the message: the native editor's solver line differs from the page's, which has none.
    const difference = compareImages(below(readPng(web), 300),
                                     below(readPng(join(folder, `frame-${String(frames).padStart(5, '0')}.png`)), 300));
    assert.ok(difference.mean < 4 && difference.farShare < 0.02, `#${fragment.slice(0, 20)}: ${JSON.stringify(difference)}`);
    await context.close();
  }
});
