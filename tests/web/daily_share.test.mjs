// The page's daily level and its SHARE button, for real in chromium: on a fixed date the
// start menu's DAILY plays that day's level, whose bytes in the page are those the native
// generator makes for the date; SHARE on the win view hands the level's address to the
// browser's share sheet where there is one, else to its clipboard, and that address plays
// the same level.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { spawnSync } from 'node:child_process';
import { after, before, test } from 'node:test';

import { lastFrame, launchBrowser, levels, native, parseScript, root, solutionPath, startServer } from './support.mjs';
import { TouchPlayer } from './touch_player.mjs';

const day = '2027-01-05';
const dailyButton = { x: 428, y: 56 };  // the start menu's DAILY, in design pixels
const shareButton = { x: 270, y: 218 };  // the win view's SHARE

let server, url, browser;
before(async () => {
  ({ server, url } = await startServer());
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  server?.close();
});

async function tap(player, at) {
  const frame = (await player.levelFrame()) + 1;
  await player.play([{ frame, kind: 'press', ...at }, { frame: frame + 1, kind: 'release', ...at }]);
  await player.advanceToLevelFrame(frame + 2);
}

test('DAILY on a fixed date plays the bytes the native generator makes for it', async () => {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 }, hasTouch: true });
  const page = await context.newPage();
  // The local wall clock of the page, in the middle of the day.
  await page.clock.setFixedTime(new Date(`${day}T12:00:00`));
  const player = await TouchPlayer.open(page, url + 'index.html?test');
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

test('SHARE on the win view hands the level\'s address to the share sheet, else the clipboard', async () => {
  const level = levels()[0];
  const events = parseScript(readFileSync(solutionPath(level), 'utf8'));
  for (const sheet of [true, false]) {
    const context = await browser.newContext({ viewport: { width: 540, height: 960 }, hasTouch: true });
    await context.addInitScript((withSheet) => {
      window.shared = [];
      Object.defineProperty(navigator, 'share', {
        configurable: true,
        value: withSheet ? (data) => { window.shared.push({ via: 'share', url: data.url }); return Promise.resolve(); } : undefined,
      });
      Object.defineProperty(navigator, 'clipboard', {
        configurable: true,
        value: { writeText: (text) => { window.shared.push({ via: 'clipboard', url: text }); return Promise.resolve(); } },
      });
    }, sheet);
    const page = await context.newPage();
    const player = await TouchPlayer.open(page, url + 'index.html?test');
    await player.play(events);
    await player.advanceToLevelFrame(lastFrame(events) + 240);
    await tap(player, shareButton);
    const shared = await page.evaluate(() => window.shared);
    assert.equal(shared.length, 1, JSON.stringify(shared));
    assert.equal(shared[0].via, sheet ? 'share' : 'clipboard');
    assert.match(shared[0].url, /^http:\/\/[^#]+\/index\.html#level=1[A-Za-z0-9_-]+$/);

    // The address plays the shared level, from the link.
    const linked = await context.newPage();
    await linked.goto(shared[0].url.replace('index.html#', 'index.html?test#'));
    await linked.waitForFunction(() => window.ropefallTest && window.ropefallTest.sceneLoads > 0, null, { timeout: 120000 });
    assert.equal(await linked.evaluate(() => window.ropefallTest.scenePath), 'assets/level-link.json');
    await context.close();
  }
});

test('a damaged level link says why on the page, not a loading bar', async () => {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
  const page = await context.newPage();
  await page.goto(url + 'index.html#level=1notalink');
  await page.locator('#message').waitFor({ state: 'visible', timeout: 120000 });
  assert.match(await page.locator('#message').textContent(), /Ropefall cannot start this level: level link: /);
  await page.screenshot({ path: join(root, 'build/web-test/bad-link.png') });
  await context.close();
});
