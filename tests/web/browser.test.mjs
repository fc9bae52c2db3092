// The browser build in Debian's chromium: the real page played by touch (felt through the
// vibration, progress kept across a reload), and every level's solution through the page's
// headless runner giving the same summary as the native program. Prints the frame cost
// against native.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import {
  compareImages, lastFrame, launchBrowser, levels, parseScript, phoneAudioPolicy, readPng, runNative, runPage, servedPage,
  shots, solutionPath,
} from './support.mjs';
import { TouchPlayer } from './touch_player.mjs';

const settleFrames = 600;  // as the level check: time for the weight to land after the last input

const site = servedPage();

// The level 1 play: the shipped solution, whose first tap starts the level, all by touch.
// The native program replays the same script, so both see the same input on the same frames.
const nextButton = { x: 270, y: 356 };  // the win view's NEXT, in design pixels

// The preferences as the browser's storage holds them (IndexedDB, where the page keeps /data).
function storedPreferences(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/data/preferences.json');
      get.onerror = () => reject(get.error);
      get.onsuccess = () => resolve(get.result ? JSON.parse(new TextDecoder().decode(get.result.contents)) : {});
    };
  }));
}

// navigator.vibrate, recording each call with the frame it came in.
function recordVibration(context) {
  return context.addInitScript(() => {
    window.vibrations = [];
    Object.defineProperty(navigator, 'vibrate', {
      configurable: true,
      value: (ms) => {
        window.vibrations.push({ ms, frame: window.ropefallTest ? window.ropefallTest.frames : -1 });
        return true;
      },
    });
  });
}
// The run's "frame work MS ms" line (--frame-work): its frames' time inside the program.
function frameWork(lines) {
  const line = lines.find((l) => /^frame work [0-9.]+ ms$/.test(l));
  assert.ok(line, `no frame work line in:\n${lines.join('\n')}`);
  return Number(line.split(' ')[2]);
}
function levelOneScript() {
  const events = parseScript(readFileSync(solutionPath(levels()[0]), 'utf8'));
  return { events, last: lastFrame(events) };
}

describe('the page played by touch', () => {
  test('level 1 is won by touch, looks as natively, and level 2 is stored across a reload', async () => {
    const { events, last } = levelOneScript();
    const winFrame = last + 240;
    const context = await site.browser.newContext({ viewport: { width: 540, height: 960 }, hasTouch: true });
    await phoneAudioPolicy(context);
    await recordVibration(context);
    const page = await context.newPage();
    const player = await TouchPlayer.open(page, site.url + 'index.html?test');
    assert.equal(await player.scene(), 1, 'a new player starts at level 1');
    assert.notEqual(await player.soundState(), 'running', 'no sound before the first touch');
    await player.play(events);
    assert.equal(await player.soundState(), 'running', 'sound after the first touch');
    await player.advanceToLevelFrame(winFrame);
    // One pulse for the cut (on the frame of the swipe), one for the win.
    const pulses = await page.evaluate(() => window.vibrations);
    const start = await page.evaluate(() => window.ropefallTest.sceneStartFrame);
    const cutFrames = events.slice(2).map((e) => start + e.frame);  // the swipe, after the tap that starts the level
    assert.ok(pulses.some((p) => p.frame >= cutFrames[0] && p.frame <= cutFrames[cutFrames.length - 1] + 1),
              `no pulse at the cut (frames ${cutFrames}): ${JSON.stringify(pulses)}`);
    assert.ok(pulses.some((p) => p.frame > cutFrames[cutFrames.length - 1] + 1), `no pulse at the win: ${JSON.stringify(pulses)}`);
    const web = join(shots, 'level-1-win-web.png');
    await page.locator('#canvas').screenshot({ path: web });

    const nativeRun = runNative(['--scene-index', '1', '--input', solutionPath(levels()[0]), '--frames', String(winFrame),
                                 '--screenshot-at', String(winFrame), '--screenshot-dir', shots]);
    // A won level that counts stars adds them to its line.
    assert.ok(nativeRun.lines.some((line) => /^scene 1 assets\/scenes\/level_01\.json: win( stars \d+)?$/.test(line)),
              nativeRun.lines.join('\n'));
    const difference = compareImages(readPng(web), readPng(join(shots, `frame-${String(winFrame).padStart(5, '0')}.png`)));
    console.log(`win view against native: mean difference ${difference.mean.toFixed(2)} of 255, ` +
                `${(100 * difference.farShare).toFixed(2)}% of pixels far apart`);
    assert.ok(difference.mean < 4 && difference.farShare < 0.02, JSON.stringify(difference));

    // The next level is unlocked at the win itself, in the browser's storage, so a tab the
    // browser closes on the win view loses nothing.
    await player.saved();
    assert.equal((await storedPreferences(page)).HighestScene, 2, 'level 2 unlocked at the win');

    // The win view's NEXT button goes on to level 2, which is the progress kept.
    const tapFrame = winFrame + 1;
    await player.play([{ frame: tapFrame, kind: 'press', ...nextButton }, { frame: tapFrame + 1, kind: 'release', ...nextButton }]);
    for (let i = 0; i < 120 && (await player.scene()) !== 2; i++) await player.advance(1);
    assert.equal(await player.scene(), 2, 'NEXT on the win view starts level 2');
    await player.saved();
    await player.reload();
    assert.equal(await player.scene(), 2, 'after the win and a reload the game goes on at level 2');
    await context.close();
  });

  test('phone-sized views of the start menu, a level in play and the win view', async () => {
    const { events, last } = levelOneScript();
    const context = await site.browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
    const page = await context.newPage();
    const player = await TouchPlayer.open(page, site.url + 'index.html?test');
    await player.advanceToLevelFrame(10);
    await page.screenshot({ path: join(shots, 'phone-start.png') });
    // Mid-level: the start tap and the swipe begun, the blade's trail on the screen.
    const firstCut = events.filter((e) => e.frame <= events[events.length - 1].frame - 1);
    await player.play(firstCut);
    await player.advanceToLevelFrame(firstCut[firstCut.length - 1].frame);
    await page.screenshot({ path: join(shots, 'phone-mid-level.png') });
    await player.play(events.filter((e) => !firstCut.includes(e)));
    await player.advanceToLevelFrame(last + 240);
    await page.screenshot({ path: join(shots, 'phone-win.png') });
    await context.close();
  });
});

test('a browser without WebAssembly, storage or a canvas to draw on is told so', async () => {
  const cases = [
    { without: 'WebAssembly', says: /cannot run WebAssembly/, playAnyway: false, retry: false },
    { without: 'indexedDB', says: /does not let Ropefall keep your progress/, playAnyway: true, retry: false },
    // No drawing context at all (without WebGL the game draws on a 2-D one): the window is
    // made in a step of the start that runs after main has returned, and fails in the
    // browser's own code, not the game's.
    { without: 'a canvas', says: /could not start/, playAnyway: false, retry: true },
  ];
  for (const c of cases) {
    const context = await site.browser.newContext({ viewport: { width: 390, height: 844 } });
    await context.addInitScript((name) => {
      if (name === 'a canvas') HTMLCanvasElement.prototype.getContext = () => null;
      else Object.defineProperty(window, name, { value: undefined });
    }, c.without);
    const page = await context.newPage();
    await page.goto(site.url + 'index.html');
    await page.locator('#message').waitFor({ state: 'visible', timeout: 60000 });
    assert.match(await page.locator('#message').textContent(), c.says, c.without);
    assert.equal(await page.locator('#go').isVisible(), c.playAnyway, c.without);
    assert.equal(await page.locator('#retry').isVisible(), c.retry, c.without);
    if (c.playAnyway) {
      await page.locator('#go').click();
      await page.waitForFunction(() => document.getElementById('cover').hidden, null, { timeout: 60000 });
    }
    await context.close();
  }
});

describe('the page\'s headless runner', () => {
  test('every level\'s solution gives the same summary as the native program', async () => {
    for (const level of levels()) {
      const frames = lastFrame(parseScript(readFileSync(solutionPath(level), 'utf8'))) + settleFrames;
      const args = ['--scene-index', String(level.index), '--frames', String(frames)];
      const expected = runNative([...args, '--input', solutionPath(level)]).lines;
      const { lines } = await runPage(site.browser, site.url,
        `scene-index=${level.index}&frames=${frames}&input=${site.solutionsUrl}${level.name}.input`);
      assert.deepEqual(lines, expected, `${level.path}`);
    }
  });

  test('frame cost of the levels against the native program', async () => {
    // V8 first runs a page's WebAssembly as quickly made code, each function compiled at its
    // first call, and optimizes the hot functions in the background over the first seconds
    // (longer on a busy machine): a run of a few seconds measures that warm-up more than
    // the game. So the figure is taken in a browser that optimizes all the code before the
    // run, as the page runs once warm; the first run's figure, as a page starts, beside it.
    // Each side times its own frames (the first, which starts the scene, left out), so the
    // program's start weighs on neither. The runs take turns and the least of each is kept,
    // so a busy moment of the machine weighs on no side alone.
    const optimizing = await launchBrowser(['--js-flags=--no-liftoff --no-wasm-lazy-compilation']);
    let worst = 0, worstFirst = 0;
    try {
      // By name: the build order changes as levels are added and moved.
      for (const name of ['level_04', 'level_05', 'level_15']) {
        const level = levels().find((l) => l.name === name);
        assert.ok(level, `${name} is not in the build list`);
        const frames = lastFrame(parseScript(readFileSync(solutionPath(level), 'utf8'))) + settleFrames;
        const query = `scene-index=${level.index}&frames=${frames}&input=${site.solutionsUrl}${level.name}.input&frame-work`;
        const args = ['--scene-index', String(level.index), '--frames', String(frames), '--input', solutionPath(level),
                      '--frame-work'];
        let web = Infinity, first = Infinity, nat = Infinity;
        for (let i = 0; i < 5; i++) {
          web = Math.min(web, frameWork((await runPage(optimizing, site.url, query)).lines));
          first = Math.min(first, frameWork((await runPage(site.browser, site.url, query)).lines));
          nat = Math.min(nat, frameWork(runNative(args).lines));
        }
        assert.ok(web > 0 && first > 0 && nat > 0);
        const perFrame = (ms) => (ms / (frames - 1)).toFixed(4);
        console.log(`${name} (${frames} frames): web frame ${perFrame(web)} ms (first run ${perFrame(first)} ms), ` +
                    `native frame ${perFrame(nat)} ms`);
        worst = Math.max(worst, web / nat);
        worstFirst = Math.max(worstFirst, first / nat);
      }
    } finally {
      await optimizing.close();
    }
    console.log(`ratio web_frame_vs_native ${worst.toFixed(2)}`);
    console.log(`ratio web_first_run_frame_vs_native ${worstFirst.toFixed(2)}`);
  });
});
