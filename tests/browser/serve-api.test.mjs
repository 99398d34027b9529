// `orxcam serve` over HTTP, as a page and as a hostile client use it: every bad request gets a
// 4xx with one JSON line and leaves the host's state as it was, the page files never reach
// outside their directory, a burst and clients that give up mid-request leave it answering, and
// SIGTERM stops it within a second with exit status 0.
//   node serve-api.test.mjs ORXCAM
import { strict as assert } from 'node:assert';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { request, startServer, stopServer, sceneOfDump } from './serve-client.mjs';

const orxcam = process.argv[2];
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'orxcam-serve-api-'));

// A page directory of the test's own, with a link that leads out of it.
const web = path.join(work, 'web');
fs.mkdirSync(path.join(web, 'sub'), { recursive: true });
fs.writeFileSync(path.join(web, 'index.html'), '<!doctype html><title>t</title>');
fs.writeFileSync(path.join(work, 'secret.js'), 'secret');
fs.symlinkSync(path.join(work, 'secret.js'), path.join(web, 'out.js'));
fs.symlinkSync(work, path.join(web, 'sub', 'up'));

const server = await startServer(orxcam, ['--web', web]);
const { port } = server;
const state = async () => JSON.parse((await request(port, 'GET', '/api/state')).body);
const dump = async () => (await request(port, 'GET', '/api/dump')).body;

function assertOneJsonError(reply, status, pattern, what) {
  assert.equal(reply.status, status, `${what}: status ${reply.status} ${reply.body}`);
  assert.ok(!reply.body.trim().includes('\n'), `${what}: one line, got ${reply.body}`);
  const { error } = JSON.parse(reply.body);
  assert.match(error, pattern, what);
}

// A step that runs, then the state every hostile request must leave as it is.
let reply = await request(port, 'POST', '/api/step', '{"step": "select", "cameras": ["Cam2"]}');
assert.equal(reply.status, 200, reply.body);
assert.deepEqual(JSON.parse(reply.body).report, [
  'orxcam: session[0] select: selected Cam2; states changed: Cam1, Cam2',
]);
const before = await dump();
const stepsBefore = (await state()).steps;

const deep = '['.repeat(5000) + ']'.repeat(5000);
const hostileSteps = [
  ['not JSON', '{"step": ', 400, /^request body: not valid JSON at line 1/],
  ['nested too deep', deep, 400, /nests arrays and objects deeper than 16/],
  ['not an object', '[1, 2]', 400, /session\[1\]: must be one session step/],
  ['a number', '42', 400, /session\[1\]: must be one session step/],
  ['no kind', '{"cameras": []}', 400, /session\[1\]\.step: missing/],
  ['unknown step', '{"step": "explode"}', 400, /session\[1\]\.step: unknown step "explode"/],
  ['wrong type', '{"step": "select", "cameras": "Cam1"}', 400, /session\[1\]\.cameras: must be/],
  ['unknown camera', '{"step": "select", "cameras": ["Cam9"]}', 400, /no camera named "Cam9"/],
  ['unknown field', '{"step": "select", "cameras": ["Cam1"], "colour": 1}', 400, /colour/],
  ['out of range', '{"step": "navigate", "orbit": 1e9}', 400, /session\[1\]\.orbit: must be/],
  ['a pan of one value', '{"step": "navigate", "pan": [1]}', 400, /session\[1\]\.pan: must be \[right, up\]/],
  ['a pan of words', '{"step": "navigate", "pan": [1, "up"]}', 400, /session\[1\]\.pan\[1\]: must be a number/],
  ['a pan of one value', '{"step": "navigate", "pan": [1]}', 400, /session\[1\]\.pan: must be \[right, up\]/],
  ['a pan of words', '{"step": "navigate", "pan": [1, "up"]}', 400, /session\[1\]\.pan\[1\]: must be a number/],
  ['a drag off the viewer', '{"step": "drag", "camera": "Cam1", "handle": "target", "path": [[10, 10], [5000, 10]]}', 400, /path\[1\]\[0\]: must be a pixel column/],
  ['a dialog step without dialog', '{"step": "set", "field": "focalWheel", "value": "35"}', 400, /needs the property dialog open/],
  ['an output outside', '{"step": "render", "output": "../x.png"}', 400, /inside the output directory/],
  ['a window that is not open', '{"step": "window-navigate", "camera": "Cam3", "orbit": 5}', 400, /has no camera window open/],
  ['oversized body', JSON.stringify({ step: 'select', cameras: ['x'.repeat(100000)] }), 413, /larger than 65536 bytes/],
];
for (const [what, body, status, pattern] of hostileSteps)
  assertOneJsonError(await request(port, 'POST', '/api/step', body), status, pattern, what);

const hostilePointers = [
  ['not JSON', 'x', /^request body: not valid JSON/],
  ['no target', '{"kind": "click"}', /pointer\.on: missing/],
  ['unknown target', '{"on": "moon"}', /pointer\.on: must be "view" or "dialog"/],
  ['unknown kind', '{"on": "view", "kind": "kick", "at": [1, 1]}', /pointer\.kind: must be/],
  ['a pixel that is no pixel', '{"on": "view", "kind": "click", "at": [1]}', /pointer\.at: must be a pixel/],
  ['a huge pixel', '{"on": "view", "kind": "click", "at": [1e300, 1]}', /pointer\.at: must be a pixel/],
  ['a dialog that is not open', '{"on": "dialog", "page": "lens", "kind": "click", "at": [1, 1]}', /property dialog is not open/],
];
for (const [what, body, pattern] of hostilePointers)
  assertOneJsonError(await request(port, 'POST', '/api/pointer', body), 400, pattern, what);

const missing = [
  ['/../../etc/passwd', 'a path up'],
  ['/%2e%2e/%2e%2e/etc/passwd', 'an encoded path up'],
  ['//etc/passwd', 'an absolute path'],
  ['/sub/../../secret.js', 'up through a directory'],
  ['/out.js', 'a link out of the directory'],
  ['/sub/up/secret.js', 'a directory link out'],
  ['/index.html%00.js', 'a NUL'],
  ['/nothing.html', 'a file that is not there'],
  ['/sub', 'a directory'],
  ['/api/nothing', 'an unknown API'],
];
for (const [file, what] of missing)
  assertOneJsonError(await request(port, 'GET', file), 404, /no such/, what);
assertOneJsonError(await request(port, 'POST', '/api/nothing', '{}'), 404, /no such page or API/, 'unknown POST');
assert.equal((await request(port, 'GET', '/')).status, 200);
assertOneJsonError(await request(port, 'GET', '/api/view?window=Cam3'), 404, /no camera window open on "Cam3"/, 'window not open');
assertOneJsonError(await request(port, 'GET', '/api/dialog?page=lens'), 404, /no open dialog page "lens"/, 'page not open');
assertOneJsonError(await request(port, 'GET', '/api/menu?camera=Nobody'), 404, /no camera named "Nobody"/, 'menu of nobody');

// A burst: 1,000 requests at once, each answered as alone.
const burst = [];
for (let i = 0; i < 1000; ++i) {
  if (i % 3 === 0) burst.push(request(port, 'GET', '/api/state').then((r) => assert.equal(r.status, 200)));
  else if (i % 3 === 1)
    burst.push(request(port, 'POST', '/api/step', '{"step": "nope"}').then((r) => assert.equal(r.status, 400)));
  else burst.push(request(port, 'GET', '/api/view').then((r) => assert.match(r.body, /^<\?xml/)));
}
await Promise.all(burst);

// Clients that give up: headers cut, a body promised and not sent, a connection held silent.
const quitters = [
  'POST /api/step HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\n{"step": "sel',
  'GET /api/sta',
  'POST /api/step HTTP/1.1\r\nHost: x\r\nContent-Length: 99999999999\r\n\r\n',
  '',
];
await Promise.all(
  quitters.map(
    (text) =>
      new Promise((resolve) => {
        const socket = net.connect(port, '127.0.0.1', () => {
          socket.write(text);
          setTimeout(() => socket.destroy(), 50);
        });
        socket.on('close', resolve);
        socket.on('error', resolve);
      }),
  ),
);
assert.equal((await state()).steps, stepsBefore);
assert.equal(await dump(), before, 'the hostile requests changed the state');

// The session log is a scene file that orxcam replays to the same state.
reply = await request(port, 'POST', '/api/step', '{"step": "edit", "camera": "Cam3"}');
assert.equal(reply.status, 200, reply.body);
const log = JSON.parse((await request(port, 'GET', '/api/log')).body);
assert.deepEqual(log.session, [
  { step: 'select', cameras: ['Cam2'] },
  { step: 'edit', camera: 'Cam3' },
]);
log.session.push({ step: 'dump-reps', output: 'replayed.json' });
fs.writeFileSync(path.join(work, 'log.json'), JSON.stringify(log));
const replay = spawnSync(orxcam, ['--scene', path.join(work, 'log.json'), '-o', path.join(work, 'out', 'o.png')]);
assert.equal(replay.status, 0, replay.stderr.toString());
assert.deepEqual(
  sceneOfDump(JSON.parse(fs.readFileSync(path.join(work, 'out', 'replayed.json')))),
  sceneOfDump(JSON.parse(await dump())),
);

// Pointer actions on the main viewer become the steps they are, by the host's projection.
const cam2 = (await state()).cameras[1];
const [ox, oy] = cam2.pixels.origin;
const pointerSteps = [
  [{ kind: 'click', at: [ox, oy] }, { step: 'select', cameras: ['Cam2'] }],
  [{ kind: 'click', at: [5, 5] }, { step: 'select', cameras: [] }],
  [{ kind: 'compass', at: [ox, oy] }, { step: 'snap', camera: 'Cam2' }, /the compass settled on Cam2's origin/],
  [{ kind: 'drag', path: [[ox, oy], [ox + 20, oy - 20]] }, { step: 'compass-move', camera: 'Cam2' }, /moved Cam2 with the compass/],
  [{ kind: 'drag', path: [[5, 5], [55, 5]] }, { step: 'navigate', orbit: -20 }, /navigated in the main viewer \(orbit -20°\)/],
  [{ kind: 'drag', path: [[400, 300], [440, 300]], pan: true }, { step: 'navigate' }, /navigated in the main viewer \(pan -\d+ mm right, 0 mm up\)/],
];
for (const [action, expected, report] of pointerSteps) {
  reply = await request(port, 'POST', '/api/pointer', JSON.stringify({ on: 'view', ...action }));
  assert.equal(reply.status, 200, reply.body);
  const answer = JSON.parse(reply.body);
  for (const [key, value] of Object.entries(expected)) assert.deepEqual(answer.step[key], value, JSON.stringify(action));
  if (report) assert.match(answer.report.join('\n'), report);
}

// Pointer actions on a dialog page: the control under the pointer by the host's layout.
reply = await request(port, 'POST', '/api/step', '{"step": "properties", "camera": "Cam1", "output": "p.png"}');
assert.equal(reply.status, 200, reply.body);
const lens = (await state()).dialog.pages.find((p) => p.name === 'lens');
const box = (field, kind) => lens.controls.find((c) => c.field === field && c.kind === kind).box;
const [sx, sy, sw, sh] = box('focalWheel', 'spinner');
const [rx, ry, rw, rh] = box('cylindricalRadio', 'radio');
const [px, py, pw, ph] = box('viewer', 'preview');
// A click in a spinner's field answers the field to type in, and runs nothing.
const steps = (await state()).steps;
reply = await request(port, 'POST', '/api/pointer', JSON.stringify({ on: 'dialog', page: 'lens', kind: 'click', at: [sx + 4, sy + sh / 2] }));
assert.deepEqual(JSON.parse(reply.body).edit.field, 'focalWheel');
assert.equal((await state()).steps, steps);
const dialogSteps = [
  [{ kind: 'click', at: [sx + sw - 4, sy + 3] }, { step: 'set', field: 'focalWheel', arrow: 'up' }, /pressed focalWheel's up arrow/],
  [{ kind: 'click', at: [sx + sw - 4, sy + sh - 3] }, { step: 'set', field: 'focalWheel', arrow: 'down' }, /down arrow/],
  [{ kind: 'type', at: [sx + 4, sy + sh / 2], text: '35' }, { step: 'set', field: 'focalWheel', value: '35' }, /typed 35 in focalWheel/],
  [{ kind: 'click', at: [rx + rw / 2, ry + rh / 2] }, { step: 'set', field: 'cylindricalRadio' }, /clicked cylindricalRadio \(now on\)/],
  [{ kind: 'drag', path: [[px + pw / 2, py + ph / 2], [px + pw / 2 - 25, py + ph / 2]] }, { step: 'navigate-preview', orbit: 10 }, /navigated in the preview/],
  [{ kind: 'wheel', at: [px + pw / 2, py + ph / 2], delta: 1 }, { step: 'navigate-preview', dolly: -100 }, /navigated in the preview/],
];
for (const [action, expected, report] of dialogSteps) {
  reply = await request(port, 'POST', '/api/pointer', JSON.stringify({ on: 'dialog', page: 'lens', ...action }));
  assert.equal(reply.status, 200, reply.body);
  const answer = JSON.parse(reply.body);
  assert.deepEqual(answer.step, expected, JSON.stringify(action));
  assert.match(answer.report.join('\n'), report);
}
assert.equal((await request(port, 'POST', '/api/step', '{"step": "cancel"}')).status, 200);

// A second server on the port taken is refused, not let to share it.
const second = spawnSync(orxcam, ['serve', '--port', String(port)], { timeout: 20000 });
assert.equal(second.status, 1, second.stdout.toString());
assert.match(second.stderr.toString(), new RegExp(`^orxcam: serve: cannot listen on 127\\.0\\.0\\.1:${port}$`, 'm'));

// SIGTERM with a connection held open: gone within a second, exit status 0.
const idle = net.connect(port, '127.0.0.1');
// The server ends it as it stops: a reset is as good as a close.
idle.on('error', () => {});
await new Promise((resolve) => idle.on('connect', resolve));
const { milliseconds, code, signal } = await stopServer(server, 'SIGTERM');
idle.destroy();
assert.equal(signal, null);
assert.equal(code, 0);
assert.ok(milliseconds < 1000, `stopped after ${milliseconds} ms`);
assert.throws(() => process.kill(server.child.pid, 0), 'the server process is left');

// SIGINT (Ctrl-C) as well.
const again = await startServer(orxcam, ['--web', web]);
const stopped = await stopServer(again, 'SIGINT');
assert.equal(stopped.code, 0);
assert.ok(stopped.milliseconds < 1000, `stopped after ${stopped.milliseconds} ms`);

fs.rmSync(work, { recursive: true, force: true });
console.log('serve API: all cases passed');
