// The level editor's live solver in the page, for real in chromium: the page solves the
// editor's layout in a worker of its own while the editor's frames go on, and tells the
// answer that the native program gives for the same layout (the same script, strokes,
// window and stars); the editor shows it on its solver line.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { native, root, servedPage, shots } from './support.mjs';

const site = servedPage();
const solveBound = 240000;  // ms; the search of a new level takes a few seconds

function nativeAnswer(layout) {
  const file = join(mkdtempSync(join(tmpdir(), 'ropefall-solver-')), 'layout.json');
  writeFileSync(file, layout);
  const run = spawnSync(native, ['--solve-layout', file], { encoding: 'utf8', cwd: root });
  assert.equal(run.status, 0, run.stderr);
  const lines = run.stdout.trim().split('\n');
  return JSON.parse(lines[lines.length - 1]);
}

test('the editor\'s layout is solved in the page as natively, and the editor shows it', async () => {
  const context = await site.browser.newContext({ viewport: { width: 540, height: 960 } });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(`${site.url}index.html?test#edit`);
  await page.waitForFunction(() => window.ropefallTest, null, { timeout: 120000 });
  // The frames run free: the worker's answer comes while the editor goes on drawing.
  await page.evaluate(() => window.ropefallTest.release());
  await page.waitForFunction(() => {
    const solver = window.Module.ropefallSolver;
    return solver && solver.answer && JSON.parse(solver.answer).state !== 'working';
  }, null, { timeout: solveBound });
  const { answer, layout } = await page.evaluate(() => ({
    answer: JSON.parse(window.Module.ropefallSolver.answer), layout: window.Module.ropefallSolver.layout,
  }));
  assert.equal(answer.state, 'found', JSON.stringify(answer));
  assert.deepEqual(answer, nativeAnswer(layout));
  // The editor reads the answer at its next frames.
  const framesThen = await page.evaluate(() => window.ropefallTest.frames);
  await page.waitForFunction((n) => window.ropefallTest.frames > n + 5, framesThen, { timeout: 60000 });
  await page.locator('#canvas').screenshot({ path: join(shots, 'editor-solved-web.png') });
  assert.deepEqual(errors, []);
  await context.close();
});

test('a new layout while the solver works drops the old one, and its answers are the new one\'s', async () => {
  const context = await site.browser.newContext({ viewport: { width: 540, height: 960 } });
  const page = await context.newPage();
  await page.goto(`${site.url}index.html?test#edit`);
  await page.waitForFunction(() => window.ropefallTest, null, { timeout: 120000 });
  const fixture = (name) => readFileSync(join(root, 'tests/levels/fixtures', name), 'utf8');
  // A layout without a cup keeps the search busy for its whole budget.
  const [endless, starry] = [fixture('no_cup.json'), fixture('straight_drop.json')];
  await page.evaluate((layout) => window.Module.ropefallSolver.solve(layout), endless);
  await page.waitForTimeout(500);
  await page.evaluate((layout) => window.Module.ropefallSolver.solve(layout), starry);
  await page.waitForFunction(() => !window.Module.ropefallSolver.busy, null, { timeout: solveBound });
  const answer = await page.evaluate(() => JSON.parse(window.Module.ropefallSolver.answer));
  assert.deepEqual(answer, nativeAnswer(starry));
  assert.equal(answer.stars, 3, 'the three stars of the layout');
  await context.close();
});
