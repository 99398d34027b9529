// orxcam's glTF as other tools read it: for each scene of the table, orxcam exports it, imports
// that export into the same scene without cameras and exports again (the round trip); each file
// must pass the Khronos validator with no error and no warning, load in assimp (`assimp info`)
// with every camera, and give in three.js's GLTFLoader every camera by its own name, placed and
// framed as the scene says (millimetres and Z up are metres and Y up).
//   node tests/gltf/check-gltf.mjs ORXCAM WORKDIR
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import validator from 'gltf-validator';
import { PropertyBinding, Quaternion, Vector3 } from 'three';
import { GLTFLoader } from 'three/examples/jsm/loaders/GLTFLoader.js';

// three.js's file loader reports progress with the browser's ProgressEvent, which Node lacks.
globalThis.ProgressEvent ??= class ProgressEvent extends Event {
  constructor(type, init = {}) {
    super(type);
    Object.assign(this, init);
  }
};

const [orxcam, workdir] = process.argv.slice(2);
if (!orxcam || !workdir) {
  console.error('usage: node check-gltf.mjs ORXCAM WORKDIR');
  process.exit(2);
}
const here = path.dirname(fileURLToPath(import.meta.url));
fs.mkdirSync(workdir, { recursive: true });

const box = (min, max) => ({ min, max });
const product = [box([-300, -300, 0], [300, 300, 600])];
// The scenes. A camera's expected view is worked out from the scene below (expectedOf); an
// imported camera's is given with the file that holds it.
const scenes = [
  { name: 'perspective', viewer: [640, 480],
    boxes: [...product, box([500, -100, 0], [900, 100, 200])],
    cameras: [{ name: 'Persp', origin: [-2000, -2000, 1000], target: [0, 0, 300], up: [0, 0, 1],
                viewAngle: 20, zoom: 1.5 }] },
  { name: 'parallel', viewer: [640, 480], boxes: product,
    cameras: [{ name: 'Flat', origin: [2000, -1500, 800], target: [0, 0, 300], up: [0, 0, 1],
                projection: 'parallel', viewAngle: 12, zoom: 0.4 }] },
  { name: 'straight down', viewer: [640, 480], boxes: product,
    cameras: [{ name: 'Down', origin: [10, 20, 5000], target: [10, 20, 0], up: [0, 1, 0] },
              { name: 'Plan', origin: [0, 0, 4000], target: [0, 0, 0], up: [1, 0, 0],
                projection: 'parallel' }] },
  { name: 'rolled', viewer: [640, 480], boxes: product,
    cameras: [{ name: 'Rolled', origin: [0, -3000, 300], target: [0, 0, 300], up: [0.5, 0, 0.8],
                viewAngle: 25 },
              { name: 'Upside down', origin: [0, 3000, 300], target: [0, 0, 300], up: [0, 0, -1],
                viewAngle: 60 }] },
  { name: 'tiny', viewer: [640, 480], boxes: [box([-0.2, -0.2, 0], [0.2, 0.2, 0.4])],
    cameras: [{ name: 'Close', origin: [-1.5, -1, 0.8], target: [0, 0, 0.2], up: [0, 0, 1],
                viewAngle: 10 },
              { name: 'Close flat', origin: [1, -1, 0.5], target: [0, 0, 0.2], up: [0, 0, 1],
                projection: 'parallel' }] },
  { name: 'huge', viewer: [640, 480], boxes: [box([-5e7, -5e7, 0], [5e7, 5e7, 2e7])],
    cameras: [{ name: 'Far', origin: [-1.5e8, -1.2e8, 6e7], target: [0, 0, 1e7], up: [0, 0, 1],
                viewAngle: 30 },
              { name: 'Far flat', origin: [1.2e8, -1e8, 5e7], target: [0, 0, 1e7], up: [0, 0, 1],
                projection: 'parallel', viewAngle: 20 }] },
  { name: 'wide viewer', viewer: [1600, 400], boxes: product,
    cameras: [{ name: 'Wide', origin: [-2500, -1500, 900], target: [0, 0, 300], up: [0, 0, 1] },
              { name: 'Wide flat', origin: [2500, -1500, 900], target: [0, 0, 300], up: [0, 0, 1],
                projection: 'parallel' }] },
  { name: 'tall viewer', viewer: [300, 900], boxes: product,
    cameras: [{ name: 'Tall', origin: [-2500, 1500, 900], target: [0, 0, 300], up: [0, 0, 1] },
              { name: 'Tall flat', origin: [2500, 1500, 900], target: [0, 0, 300], up: [0, 0, 1],
                projection: 'parallel' }] },
  { name: 'no product', viewer: [640, 480], boxes: [],
    cameras: [{ name: 'Alone', origin: [-2000, -2000, 1000], target: [0, 0, 300], up: [0, 0, 1] }] },
  { name: 'infinite far plane', viewer: [800, 600], boxes: product,
    cameras: [{ name: 'Beside', origin: [0, -3000, 1000], target: [0, 0, 300], up: [0, 0, 1] }],
    // A camera of a glTF file with no far plane: at glTF (1, 2, 3), looking down -Z.
    imported: {
      file: 'endless.gltf',
      json: {
        asset: { version: '2.0' }, scene: 0, scenes: [{ nodes: [0] }],
        nodes: [{ name: 'Endless', camera: 0, translation: [1, 2, 3] }],
        cameras: [{ type: 'perspective', perspective: { yfov: 0.8, znear: 0.1 } }],
      },
      cameras: [{ name: 'Endless', position: [1, 2, 3], direction: [0, 0, -1], up: [0, 1, 0],
                  perspective: true, fov: 0.8, aspect: 800 / 600, near: 0.1, far: Infinity }],
    } },
  { name: 'looked-through camera', viewer: [640, 480], boxes: product,
    cameras: [{ name: 'Through', origin: [-2000, -2000, 1000], target: [0, 0, 300], up: [0, 0, 1],
                active: true },
              { name: 'Other', origin: [2000, -2000, 1000], target: [0, 0, 300], up: [0, 0, 1],
                projection: 'parallel' }] },
];

// Vector helpers on arrays.
const sub = (a, b) => a.map((v, i) => v - b[i]);
const dot = (a, b) => a.reduce((s, v, i) => s + v * b[i], 0);
const scale = (a, k) => a.map((v) => v * k);
const norm = (a) => scale(a, 1 / Math.hypot(...a));
// Our (x, y, z) millimetres, Z up, are glTF's (x, z, -y) / 1000 metres, Y up.
const toGltf = (p, k = 1) => [p[0] * k, p[2] * k, -p[1] * k];

// What the scene says of a camera, in glTF's frame. Clipping is automatic for a scene's camera:
// the planes hold its target and the product's box, a thousandth beyond the deepest, a thousandth
// before the nearest (never nearer than a millionth of the far plane); without a product, the
// camera's own planes (1 mm and 100 m).
function expectedOf(scene, c) {
  const sight = norm(sub(c.target, c.origin));
  const up = norm(sub(c.up, scale(sight, dot(c.up, sight))));
  const distance = Math.hypot(...sub(c.target, c.origin));
  const depths = [distance];
  if (scene.boxes.length) {
    // The box around the boxes.
    const lo = [0, 1, 2].map((k) => Math.min(...scene.boxes.map((b) => b.min[k])));
    const hi = [0, 1, 2].map((k) => Math.max(...scene.boxes.map((b) => b.max[k])));
    for (let i = 0; i < 8; ++i) {
      const corner = [i & 1 ? hi[0] : lo[0], i & 2 ? hi[1] : lo[1], i & 4 ? hi[2] : lo[2]];
      depths.push(dot(sub(corner, c.origin), sight));
    }
  }
  const framed = scene.boxes.length > 0;
  const far = framed ? Math.max(...depths) * 1.001 : 100000;
  const near = framed ? Math.max(Math.min(...depths) * 0.999, far * 1e-6) : 1;
  const angle = ((c.viewAngle ?? 30) * Math.PI) / 180;
  const aspect = scene.viewer[0] / scene.viewer[1];
  const e = { name: c.name, position: toGltf(c.origin, 1e-3), direction: toGltf(sight),
              up: toGltf(up), aspect, near: near / 1000, far: far / 1000 };
  if (c.projection === 'parallel') {
    e.ymag = (distance * Math.tan(angle)) / (c.zoom ?? 1) / 1000;
  } else {
    e.perspective = true;
    e.fov = 2 * angle;
  }
  return e;
}

const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); };
const close = (got, want, tolerance) =>
  Math.abs(got - want) <= tolerance * Math.max(1, Math.abs(want));
const closeVector = (got, want, tolerance) =>
  got.every((v, i) => close(v, want[i], tolerance));

let passed = 0, failed = 0;
async function checkFile(file, expected, label) {
  const before = failures.length;
  await checkFileOnce(file, expected, label);
  if (failures.length === before) ++passed;
  else ++failed;
}

async function checkFileOnce(file, expected, label) {
  const bytes = fs.readFileSync(file);
  const report = await validator.validateBytes(new Uint8Array(bytes), { uri: file });
  check(report.issues.numErrors === 0 && report.issues.numWarnings === 0,
        `${label}: the validator says ${JSON.stringify(report.issues.messages.slice(0, 5))}`);

  let info = '';
  try {
    info = execFileSync('assimp', ['info', file], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  } catch (e) {
    check(false, `${label}: assimp refuses it: ${String(e.stdout || e.message).split('\n').filter((l) => /rror|fail/i.test(l)).join(' ')}`);
  }
  const cameras = /Cameras:\s+(\d+)/.exec(info);
  check(!info || (cameras && Number(cameras[1]) === expected.length),
        `${label}: assimp finds ${cameras ? cameras[1] : 'no'} cameras, not ${expected.length}`);

  const json = JSON.parse(bytes.toString('utf8'));
  const gltf = await new GLTFLoader().parseAsync(bytes.toString('utf8'), path.dirname(file) + '/');
  gltf.scene.updateMatrixWorld(true);
  for (const e of expected) {
    const what = `${label}: camera ${e.name}`;
    // three.js makes names fit its property paths (a space becomes "_") and keeps the file's.
    const camera = gltf.scene.getObjectByName(PropertyBinding.sanitizeNodeName(e.name));
    check(camera && camera.isCamera && camera.userData.name === e.name,
          `${what}: three.js finds ${camera ? `${camera.type} ${camera.userData.name}` : 'nothing'} by that name`);
    if (!camera || !camera.isCamera) continue;
    const position = camera.getWorldPosition(new Vector3()).toArray();
    const direction = camera.getWorldDirection(new Vector3()).toArray();
    const up = new Vector3(0, 1, 0).applyQuaternion(camera.getWorldQuaternion(new Quaternion())).toArray();
    check(closeVector(position, e.position, 1e-6), `${what}: position ${position}, not ${e.position}`);
    check(closeVector(direction, e.direction, 1e-6), `${what}: direction ${direction}, not ${e.direction}`);
    check(closeVector(up, e.up, 1e-6), `${what}: up ${up}, not ${e.up}`);
    check(close(camera.near, e.near, 1e-6), `${what}: near ${camera.near}, not ${e.near}`);
    if (e.perspective) {
      check(camera.isPerspectiveCamera, `${what}: not perspective`);
      check(close(camera.fov, (e.fov * 180) / Math.PI, 1e-6), `${what}: fov ${camera.fov}°, not ${(e.fov * 180) / Math.PI}°`);
      check(close(camera.aspect, e.aspect, 1e-6), `${what}: aspect ${camera.aspect}, not ${e.aspect}`);
    } else {
      check(camera.isOrthographicCamera, `${what}: not orthographic`);
      check(close(camera.top, e.ymag, 1e-6), `${what}: ymag ${camera.top}, not ${e.ymag}`);
      check(close(camera.right / camera.top, e.aspect, 1e-6), `${what}: aspect ${camera.right / camera.top}, not ${e.aspect}`);
    }
    // An infinite far plane is one that the file leaves out (three.js then takes 2e6).
    const node = json.nodes.find((n) => n.name === e.name && n.camera !== undefined);
    const zfar = node && json.cameras[node.camera][json.cameras[node.camera].type].zfar;
    if (e.far === Infinity) check(zfar === undefined, `${what}: zfar ${zfar} for an infinite far plane`);
    else check(close(camera.far, e.far, 1e-6), `${what}: far ${camera.far}, not ${e.far}`);
  }
}

function run(args) {
  try {
    execFileSync(orxcam, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  } catch (e) {
    throw new Error(`orxcam ${args.join(' ')}: ${e.stderr || e.message}`);
  }
}

for (const scene of scenes) {
  const base = path.join(workdir, scene.name.replace(/ /g, '-'));
  const sceneFile = (cameras) => ({
    viewer: { width: scene.viewer[0], height: scene.viewer[1] }, boxes: scene.boxes, cameras,
  });
  fs.writeFileSync(`${base}.json`, JSON.stringify(sceneFile(scene.cameras)));
  fs.writeFileSync(`${base}-empty.json`, JSON.stringify(sceneFile([])));
  const expected = scene.cameras.map((c) => expectedOf(scene, c));
  const args = ['--scene', `${base}.json`, '--output', `${base}.png`, '--export', `${base}.gltf`];
  if (scene.imported) {
    const imported = path.join(workdir, scene.imported.file);
    fs.writeFileSync(imported, JSON.stringify(scene.imported.json));
    args.push('--import-gltf', imported);
    expected.push(...scene.imported.cameras);
  }
  run(args);
  await checkFile(`${base}.gltf`, expected, `${scene.name}, exported`);
  run(['--scene', `${base}-empty.json`, '--import-gltf', `${base}.gltf`, '--output',
       `${base}-again.png`, '--export', `${base}-again.gltf`]);
  await checkFile(`${base}-again.gltf`, expected, `${scene.name}, round trip`);
}

for (const f of failures) console.error(`FAILED: ${f}`);
// One line per file checked, passed or failed.
console.log(`${passed} passed, ${failed} failed`);
process.exit(failures.length ? 1 : 0);
