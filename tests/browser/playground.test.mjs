// The playground in a real browser (Debian's chromium through playwright-core, no browser
// downloaded), used as a person uses it: look through Cam1 from its menu in the tree, drag Cam2's
// target handle, undo, turn Cam1's focal wheel and type 35 in its field, cancel, orbit in Cam3's
// camera window and close it. The downloaded session log replays with `orxcam --scene` to the
// server's state, dump for dump, and the page looks as its golden picture does.
//   node playground.test.mjs ORXCAM        (ORXCAM_UPDATE_REFERENCE=1 writes the golden picture)
import { strict as assert } from 'node:assert';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { request, startServer, stopServer, sceneOfDump } from './serve-client.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const orxcam = process.argv[2];
const golden = path.join(here, 'golden', 'playground.png');
const browserPath = [process.env.ORXCAM_CHROMIUM, '/usr/bin/chromium-headless-shell', '/usr/bin/chromium'].find(
  (p) => p && fs.existsSync(p),
);
let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch {
  console.log('playwright-core is not installed (scripts/setup-deps.sh runs npm ci here): skipped');
  process.exit(77);
}
if (!browserPath) {
  console.log('no chromium-headless-shell or chromium: skipped');
  process.exit(77);
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'orxcam-playground-'));
const server = await startServer(orxcam);
const root = process.getuid && process.getuid() === 0;
// Pipe mode: the browser ends with this process, however it ends.
const browser = await chromium.launch({
  executablePath: browserPath,
  args: [...(root ? ['--no-sandbox'] : []), '--disable-dev-shm-usage', '--font-render-hinting=none'],
  pipe: true,
  timeout: 30000,
});
try {
  const context = await browser.newContext({ viewport: { width: 1400, height: 760 }, acceptDownloads: true });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  const idle = () => page.waitForFunction(() => document.body.dataset.busy === '0');
  const state = async () => JSON.parse((await request(server.port, 'GET', '/api/state')).body);
  const status = () => page.textContent('#status');
  await page.goto(server.url);
  await idle();

  // Drags with the mouse through the picture's pixels.
  async function drag(selector, from, to, steps = 8) {
    const box = await page.locator(selector).boundingBox();
    await page.mouse.move(box.x + from[0], box.y + from[1]);
    await page.mouse.down();
    for (let i = 1; i <= steps; ++i)
      await page.mouse.move(box.x + from[0] + ((to[0] - from[0]) * i) / steps, box.y + from[1] + ((to[1] - from[1]) * i) / steps);
    await page.mouse.up();
    await idle();
  }
  async function menu(camera, title) {
    await page.click(`#tree li[data-camera=${camera}]`, { button: 'right' });
    await idle();
    await page.locator('#menu .entry', { hasText: title }).first().click();
    await idle();
  }

  await menu('Cam1', 'Look Through');
  assert.match(await status(), /Cam1 is now the active camera of the main viewer/);
  assert.ok((await state()).cameras[0].active);

  const cam2 = (await state()).cameras[1];
  const [x, y] = cam2.pixels.target;
  await drag('#view', [x, y], [x + 40, y - 30]);
  assert.match(await status(), /dragged Cam2's target from \(300, 0, 450\) to/);
  const moved = (await state()).cameras[1].target;
  assert.notDeepEqual(moved, [300, 0, 450]);
  const undoTitles = (await state()).undo;
  assert.equal(undoTitles[undoTitles.length - 1], 'Camera Manipulation');
  assert.deepEqual(await page.locator('#undo-stack li').allTextContents(), undoTitles);

  await page.click('#undo');
  await idle();
  assert.deepEqual((await state()).cameras[1].target, [300, 0, 450]);
  assert.deepEqual(await page.locator('#redo-stack li').allTextContents(), (await state()).redo);
  assert.match(await status(), /undid .*"Camera Manipulation"; cameras moved: Cam2/);

  await menu('Cam1', 'Properties');
  const dialog = (await state()).dialog;
  assert.equal(dialog.camera, 'Cam1');
  const control = (field, kind) => dialog.pages[0].controls.find((c) => c.field === field && c.kind === kind).box;
  const wheel = control('focalWheel', 'wheel');
  const centre = [wheel[0] + wheel[2] / 2, wheel[1] + wheel[3] / 2];
  await drag('#page-image', centre, [centre[0] + 30, centre[1]]);
  assert.match(await status(), /turned focalWheel's wheel/);
  const spinner = control('focalWheel', 'spinner');
  await page.click('#page-image', { position: { x: spinner[0] + 6, y: spinner[1] + spinner[3] / 2 } });
  await idle();
  await page.fill('#field', '35');
  await page.press('#field', 'Enter');
  await idle();
  assert.match(await status(), /typed 35 in focalWheel \(the field shows 35 mm\)/);
  await page.click('#cancel');
  await idle();
  assert.equal((await state()).dialog.open, false);

  await menu('Cam3', 'Open Camera Window');
  assert.match(await status(), /opened Cam3's window/);
  const cam3Before = (await state()).cameras[2].origin;
  await drag('#window-image', [150, 100], [100, 100]);
  assert.match(await status(), /navigated in Cam3's window \(orbit 20°\)/);
  assert.notDeepEqual((await state()).cameras[2].origin, cam3Before);
  await page.click('#window-close');
  await idle();
  assert.equal(await page.locator('#window').isHidden(), true);
  assert.deepEqual(problems, []);

  // The session log, downloaded as a person does, replays to the same state.
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download')]);
  const log = JSON.parse(fs.readFileSync(await download.path(), 'utf8'));
  assert.deepEqual(
    log.session.map((s) => s.step),
    ['menu', 'command', 'drag', 'undo', 'menu', 'properties', 'set', 'set', 'cancel', 'menu', 'window-open', 'window-navigate', 'window-close'],
  );
  // The page shows the model tree after every action, and the module rebuilds a symbol when the
  // tree is refreshed (after a camera window closed, Cam2's): the replay shows the tree too.
  log.session.push({ step: 'tree' }, { step: 'dump-reps', output: 'replayed.json' });
  fs.writeFileSync(path.join(work, 'session.json'), JSON.stringify(log));
  const replay = spawnSync(orxcam, ['--scene', path.join(work, 'session.json'), '-o', path.join(work, 'out', 'o.png')]);
  assert.equal(replay.status, 0, replay.stderr.toString());
  const served = JSON.parse((await request(server.port, 'GET', '/api/dump')).body);
  const replayed = JSON.parse(fs.readFileSync(path.join(work, 'out', 'replayed.json'), 'utf8'));
  assert.deepEqual(sceneOfDump(replayed), sceneOfDump(served));

  // The page as its golden picture shows it, within what font rendering changes.
  await page.mouse.move(0, 0);
  const shot = await page.screenshot();
  if (process.env.ORXCAM_UPDATE_REFERENCE || !fs.existsSync(golden)) {
    fs.mkdirSync(path.dirname(golden), { recursive: true });
    fs.writeFileSync(golden, shot);
    console.log(`wrote ${golden}`);
  } else {
    const difference = await page.evaluate(
      async ([a, b]) => {
        const load = async (data) => {
          const image = new Image();
          image.src = `data:image/png;base64,${data}`;
          await image.decode();
          const canvas = new OffscreenCanvas(image.width, image.height);
          const c = canvas.getContext('2d');
          c.drawImage(image, 0, 0);
          return c.getImageData(0, 0, image.width, image.height);
        };
        const [p, q] = [await load(a), await load(b)];
        if (p.width !== q.width || p.height !== q.height) return { size: [p.width, p.height, q.width, q.height] };
        let differing = 0;
        for (let i = 0; i < p.data.length; i += 4) {
          const d = Math.max(...[0, 1, 2].map((k) => Math.abs(p.data[i + k] - q.data[i + k])));
          if (d > 64) ++differing;
        }
        return { fraction: differing / (p.width * p.height) };
      },
      [shot.toString('base64'), fs.readFileSync(golden).toString('base64')],
    );
    if (!(difference.fraction <= 0.03)) {
      fs.writeFileSync(path.join(here, 'golden', 'playground.actual.png'), shot);
      assert.fail(`the page differs from ${golden}: ${JSON.stringify(difference)} (playground.actual.png beside it)`);
    }
  }
} finally {
  await browser.close();
  const { code } = await stopServer(server, 'SIGTERM');
  assert.equal(code, 0);
  fs.rmSync(work, { recursive: true, force: true });
}
console.log('playground in the browser: the scenario passed');
