// Plays input script events on the real page by touch: chromium's own touch events at the
// canvas point where the design-area pixel is shown. The page runs in its test mode
// (index.html?test), so frames are held and advanced one by one on the fixed 1/60 s step,
// and each event lands before the frame it names, as in a headless run.
const design = { width: 540, height: 960 };

export class TouchPlayer {
  static async open(page, address) {
    const player = new TouchPlayer(page, await page.context().newCDPSession(page));
    await page.goto(address);
    await player.waitForLevel();
    return player;
  }

  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
  }

  async reload() {
    await this.page.reload();
    await this.waitForLevel();
  }

  // The boot scene hands over to a level within a few frames.
  async waitForLevel() {
    await this.page.waitForFunction(() => window.ropefallTest && window.ropefallTest.sceneLoads > 0, null, { timeout: 120000 });
    for (let i = 0; i < 600 && (await this.scene()) < 1; i++) await this.advance(1);
    if ((await this.scene()) < 1) throw new Error('no level was loaded after the boot scene');
  }

  scene() {
    return this.page.evaluate(() => window.ropefallTest.scene);
  }

  advance(frames) {
    return this.page.evaluate((n) => window.ropefallTest.advance(n), frames);
  }

  levelFrame() {
    return this.page.evaluate(() => window.ropefallTest.frames - window.ropefallTest.sceneStartFrame);
  }

  async advanceToLevelFrame(frame) {
    const ran = await this.levelFrame();
    if (frame > ran) await this.advance(frame - ran);
  }

  // The page's audio: "suspended" until a gesture lets it run, then "running".
  soundState() {
    return this.page.evaluate(() => window.Module.SDL2 && window.Module.SDL2.audioContext && window.Module.SDL2.audioContext.state);
  }

  saved() {
    return this.page.evaluate(() => window.ropefallTest.saved());
  }

  async play(events) {
    for (const event of events) {
      await this.advanceToLevelFrame(event.frame - 1);
      await this.send(event);
    }
  }

  async toClient(x, y) {
    const box = await this.page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    const scale = Math.min(box.width / design.width, box.height / design.height);
    const left = box.left + (box.width - design.width * scale) / 2;
    const top = box.top + (box.height - design.height * scale) / 2;
    return { x: left + x * scale, y: top + (design.height - y) * scale };
  }

  async send(event) {
    if (event.kind === 'key-down') return this.page.keyboard.down(keyName(event.key));
    if (event.kind === 'key-up') return this.page.keyboard.up(keyName(event.key));
    const point = { ...(await this.toClient(event.x, event.y)), id: 1 };
    const touch = (type, touchPoints) => this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    if (event.kind === 'press') return touch('touchStart', [point]);
    if (event.kind === 'move') return touch('touchMove', [point]);
    // A release lifts the finger where the script says, so it first moves there.
    await touch('touchMove', [point]);
    return touch('touchEnd', []);
  }
}

function keyName(key) {
  const names = { space: ' ', escape: 'Escape', enter: 'Enter', left: 'ArrowLeft', right: 'ArrowRight', up: 'ArrowUp', down: 'ArrowDown' };
  return names[key] || (key.length === 1 ? key : key[0].toUpperCase() + key.slice(1));
}
