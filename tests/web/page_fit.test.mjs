// The page on a phone: a canvas that fits every size the screen takes at a device pixel
// ratio of 3 (turns, the address bar, the safe-area insets), the letterbox in the theme
// colour, the "turn your phone" view on its side, the game standing still and silent while
// the page is hidden, and the storage asked to be kept.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { readPng, servedPage, shots } from './support.mjs';
import { TouchPlayer } from './touch_player.mjs';

const theme = [0x1e, 0x22, 0x35];

const site = servedPage();

// Where the canvas is and what it holds, after the game has drawn at that size.
async function canvasState(player) {
  await player.advance(2);
  return player.page.evaluate(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return {
      left: r.left, top: r.top, width: r.width, height: r.height, bufferW: c.width, bufferH: c.height,
      viewW: window.innerWidth, viewH: window.innerHeight, ratio: Number(c.dataset.ratio),
      turn: !document.getElementById('turn').hidden,
    };
  });
}

function assertFits(s, what, insets = { top: 0, right: 0, bottom: 0, left: 0 }) {
  const areaW = s.viewW - insets.left - insets.right, areaH = s.viewH - insets.top - insets.bottom;
  assert.ok(s.left >= insets.left - 0.5 && s.top >= insets.top - 0.5, `${what}: starts at ${s.left},${s.top}`);
  assert.ok(s.left + s.width <= s.viewW - insets.right + 0.5 && s.top + s.height <= s.viewH - insets.bottom + 0.5,
            `${what}: ${JSON.stringify(s)} runs off the screen`);
  assert.ok(Math.abs(s.width / s.height - 9 / 16) < 0.01, `${what}: not 9:16 (${s.width}x${s.height})`);
  assert.ok(s.width >= areaW - 1 || s.height >= areaH - 1, `${what}: ${s.width}x${s.height} fills neither side`);
  assert.equal(s.ratio, 2, `${what}: at 3 device pixels a point the buffer is capped at 2`);
  assert.ok(Math.abs(s.bufferW - s.width * 2) <= 1 && Math.abs(s.bufferH - s.height * 2) <= 1,
            `${what}: buffer ${s.bufferW}x${s.bufferH} for ${s.width}x${s.height}`);
}

function pixel(png, x, y) {
  const i = (png.width * y + x) * 4;
  return [png.data[i], png.data[i + 1], png.data[i + 2]];
}

describe('a phone at 3 device pixels a point', () => {
  test('the canvas follows turns and the address bar; on its side the phone asks to be turned', async () => {
    const context = await site.browser.newContext({
      viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
    });
    const page = await context.newPage();
    const player = await TouchPlayer.open(page, site.url + 'index.html?test');
    const steps = [
      { what: 'portrait', width: 390, height: 844 },
      { what: 'address bar shown', width: 390, height: 780 },
      { what: 'turned', width: 844, height: 390, sideways: true },
      { what: 'turned back', width: 390, height: 844 },
      { what: 'tablet size', width: 820, height: 1180 },
    ];
    for (const step of steps) {
      await page.setViewportSize({ width: step.width, height: step.height });
      if (step.sideways) {
        await page.waitForFunction(() => !document.getElementById('turn').hidden);
        assert.match(await page.locator('#turn').textContent(), /Turn your phone upright/);
        assert.equal(await page.evaluate(() => window.Module.ropefallPaused), true, 'the game waits meanwhile');
        await page.screenshot({ path: join(shots, 'phone-sideways.png') });
        continue;
      }
      const state = await canvasState(player);
      assert.equal(state.turn, false, step.what);
      assertFits(state, step.what);
    }
    await page.setViewportSize({ width: 390, height: 780 });
    await player.advance(2);
    await page.screenshot({ path: join(shots, 'phone-address-bar.png') });
    await context.close();
  });

  test('the safe-area insets are kept clear, and a wide desktop window is letterboxed in the theme colour', async () => {
    const context = await site.browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    const insets = { top: 47, right: 0, bottom: 34, left: 0 };
    // Chromium emulates a notch only from version 136 on; without it the insets are 0.
    const notch = await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets }).then(() => true, () => false);
    const player = await TouchPlayer.open(page, site.url + 'index.html?test');
    const state = await canvasState(player);
    if (notch) assertFits(state, 'a phone with a notch', insets);
    else console.log('this chromium cannot emulate safe-area insets; checked without');
    await context.close();

    const desktop = await site.browser.newContext({ viewport: { width: 1280, height: 720 } });
    const desk = await desktop.newPage();
    const deskPlayer = await TouchPlayer.open(desk, site.url + 'index.html?test');
    const s = await canvasState(deskPlayer);
    assert.equal(s.turn, false, 'a desktop window on its side is no phone');
    assert.ok(Math.abs(s.height - 720) <= 1 && s.left > 400, JSON.stringify(s));
    const shot = join(shots, 'desktop-letterbox.png');
    await desk.screenshot({ path: shot });
    const png = readPng(shot);
    for (const x of [10, png.width - 10]) assert.deepEqual(pixel(png, x, 360), theme, `letterbox at x=${x}`);
    await desktop.close();
  });
});

describe('a page in the background', () => {
  test('stands still and silent while hidden, and goes on after', async () => {
    const context = await site.browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true });
    await context.addInitScript(() => {
      window.persistCalls = 0;
      if (navigator.storage) {
        navigator.storage.persisted = () => Promise.resolve(false);
        navigator.storage.persist = () => { window.persistCalls++; return Promise.resolve(true); };
      }
    });
    const page = await context.newPage();
    const player = await TouchPlayer.open(page, site.url + 'index.html?test');
    assert.equal(await page.evaluate(() => window.persistCalls), 1, 'the storage is asked to be kept, once');
    assert.equal(await page.evaluate(() => window.ropefallStorageKept), true);
    // The sound device opens at the first touch (a tap that starts the level).
    const frame = (await player.levelFrame()) + 1;
    const at = { x: 270, y: 480 };
    await player.play([{ frame, kind: 'press', ...at }, { frame: frame + 1, kind: 'release', ...at }]);
    await player.advanceToLevelFrame(frame + 3);
    await page.waitForFunction(() => window.Module.SDL2 && window.Module.SDL2.audioContext &&
                                     window.Module.SDL2.audioContext.state === 'running');
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);

    await setHidden(true);
    const before = await page.evaluate(() => window.ropefallTest.frames);
    await page.evaluate(() => { window.advanced = window.ropefallTest.advance(3); });
    await page.waitForTimeout(500);
    assert.equal(await page.evaluate(() => window.ropefallTest.frames), before, 'no frame runs while hidden');
    await page.waitForFunction(() => window.Module.SDL2.audioContext.state === 'suspended');

    await setHidden(false);
    await page.evaluate(() => window.advanced);
    assert.equal(await page.evaluate(() => window.ropefallTest.frames), before + 3, 'it goes on where it stood');
    await page.waitForFunction(() => window.Module.SDL2.audioContext.state === 'running');
    await context.close();
  });
});
