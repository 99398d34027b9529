// The playground's page: shows what the host holds (pictures drawn by orxcam, the tree, the
// menus, the undo stack, the session log) and sends what the user does, either as the session
// step it is or as a pointer action that the server maps to one by the host's own geometry and
// layout. Nothing of the module's logic is here.
'use strict';

const $ = (id) => document.getElementById(id);
let state = null;
let currentPage = null;
let compassArmed = false;
let editAt = null;

// Actions run one after the other, each followed by a refresh; body[data-busy] is "0" when all
// are done (the browser test waits for it).
let queue = Promise.resolve();
let pending = 0;
function setBusy(delta) {
  pending += delta;
  document.body.dataset.busy = pending > 0 ? '1' : '0';
}
function act(work) {
  setBusy(1);
  queue = queue
    .then(work)
    .catch((error) => showStatus(error.message, true))
    .then(refresh)
    .catch((error) => showStatus(error.message, true))
    .finally(() => setBusy(-1));
  return queue;
}

function showStatus(text, error = false) {
  $('status').textContent = text;
  $('status').classList.toggle('error', error);
}

async function post(path, body) {
  const reply = await fetch(path, { method: 'POST', body: JSON.stringify(body) });
  const answer = await reply.json();
  if (!reply.ok) throw new Error(answer.error);
  if (answer.report && answer.report.length) showStatus(answer.report.join('\n'));
  return answer;
}
const step = (s) => post('/api/step', s);
const pointer = (p) => post('/api/pointer', p);

// An SVG picture of the server into an image, at the given size in pixels.
async function showSvg(img, url, width, height) {
  const reply = await fetch(url);
  if (!reply.ok) return;
  const blob = new Blob([await reply.text()], { type: 'image/svg+xml' });
  const old = img.src;
  img.width = width;
  img.height = height;
  img.src = URL.createObjectURL(blob);
  await img.decode().catch(() => {});
  if (old.startsWith('blob:')) URL.revokeObjectURL(old);
}

// Pointer gestures on a picture, in its pixels divided by scale: a click, a drag along a path
// (at most 60 points; with pan, the right button or shift held drags too, and says so), the
// mouse wheel.
function track(img, scale, { click, drag, wheel, pan }) {
  const at = (event) => {
    const box = img.getBoundingClientRect();
    return [Math.round((event.clientX - box.left) / scale()), Math.round((event.clientY - box.top) / scale())];
  };
  img.addEventListener('pointerdown', (event) => {
    if (event.button !== 0 && !(pan && event.button === 2)) return;
    event.preventDefault();
    const panning = Boolean(pan) && (event.button === 2 || event.shiftKey);
    img.setPointerCapture(event.pointerId);
    const path = [at(event)];
    const move = (e) => {
      const p = at(e);
      const last = path[path.length - 1];
      if (Math.hypot(p[0] - last[0], p[1] - last[1]) >= 3) path.push(p);
    };
    const up = (e) => {
      img.removeEventListener('pointermove', move);
      img.removeEventListener('pointerup', up);
      move(e);
      const moved = path.some((p) => Math.hypot(p[0] - path[0][0], p[1] - path[0][1]) > 2);
      if (!moved) return click && click(path[0]);
      const every = Math.ceil(path.length / 60);
      const sampled = path.filter((p, i) => i % every === 0 || i === path.length - 1);
      return drag && drag(sampled, panning);
    };
    img.addEventListener('pointermove', move);
    img.addEventListener('pointerup', up);
  });
  if (pan) img.addEventListener('contextmenu', (event) => event.preventDefault());
  if (wheel)
    img.addEventListener('wheel', (event) => {
      event.preventDefault();
      if (event.deltaY !== 0) wheel(event.deltaY < 0 ? 1 : -1, at(event));
    });
}

// The main viewer.
track($('view'), () => 1, {
  click: (at) =>
    act(async () => {
      if (!compassArmed) return pointer({ on: 'view', kind: 'click', at });
      setCompass(false);
      return pointer({ on: 'view', kind: 'compass', at });
    }),
  drag: (path, pan) => act(() => pointer({ on: 'view', kind: 'drag', path, pan })),
  wheel: (direction) => act(() => step({ step: 'navigate', dolly: 400 * direction })),
  pan: true,
});

function setCompass(armed) {
  compassArmed = armed;
  $('compass').classList.toggle('armed', armed);
}
$('compass').addEventListener('click', () => setCompass(!compassArmed));
$('undo').addEventListener('click', () => act(() => step({ step: 'undo' })));
$('redo').addEventListener('click', () => act(() => step({ step: 'redo' })));

// The model tree, and its contextual menu.
function iconText(icon) {
  return icon.replace(/^I_/, '').replace(/_\d+x\d+$/, '');
}
function renderTree(nodes) {
  const list = $('tree');
  list.replaceChildren();
  for (const node of nodes) {
    const item = document.createElement('li');
    item.style.paddingLeft = `${4 + 16 * node.depth}px`;
    item.dataset.camera = node.camera;
    const camera = state.cameras.find((c) => c.name === node.camera);
    item.classList.toggle('selected', Boolean(camera && camera.selected));
    item.classList.toggle('hidden', node.hidden);
    const icon = document.createElement('span');
    icon.className = 'icon';
    icon.title = node.icon;
    icon.textContent = `[${iconText(node.icon)}]`;
    item.append(icon, node.text);
    if (node.active) item.append(Object.assign(document.createElement('span'), { className: 'mark', textContent: 'active' }));
    if (node.camera) {
      item.addEventListener('click', () => act(() => step({ step: 'select', cameras: [node.camera] })));
      item.addEventListener('contextmenu', (event) => {
        event.preventDefault();
        const { pageX, pageY } = event;
        act(async () => {
          // A right click selects the camera, as the menu step does.
          await step({ step: 'menu', camera: node.camera });
          const menu = await (await fetch(`/api/menu?camera=${encodeURIComponent(node.camera)}`)).json();
          showMenu(menu, pageX, pageY);
        });
      });
    }
    list.append(item);
  }
}

function menuEntry(entry) {
  const item = document.createElement('div');
  item.className = 'entry';
  item.textContent = entry.title;
  if (entry.icon) item.append(Object.assign(document.createElement('span'), { className: 'icon', textContent: iconText(entry.icon) }));
  if (!entry.step) {
    item.classList.add('disabled');
    item.title = 'this host cannot start it';
    return item;
  }
  item.addEventListener('click', (event) => {
    event.stopPropagation();
    hideMenu();
    act(() => step(entry.step));
  });
  return item;
}
function showMenu(menu, x, y) {
  const popup = $('menu');
  popup.replaceChildren();
  for (const entry of menu.entries) popup.append(entry.separator ? document.createElement('hr') : menuEntry(entry));
  popup.append(document.createElement('hr'));
  for (const entry of menu.host) popup.append(menuEntry(entry));
  if (menu.submenu.length) {
    const sub = document.createElement('div');
    sub.className = 'sub';
    const title = menuEntry({ title: 'More ▸', step: null });
    title.classList.remove('disabled');
    title.title = '';
    const inner = document.createElement('div');
    inner.className = 'popup';
    for (const entry of menu.submenu) inner.append(menuEntry(entry));
    sub.append(title, inner);
    popup.append(sub);
  }
  popup.style.left = `${x}px`;
  popup.style.top = `${y}px`;
  popup.hidden = false;
}
function hideMenu() {
  $('menu').hidden = true;
}
document.addEventListener('click', (event) => {
  if (!$('menu').contains(event.target)) hideMenu();
});

// The property dialog: its pages drawn by the host; pointers in the page's layout pixels.
const pageScale = () => {
  const page = state && state.dialog.pages.find((p) => p.name === currentPage);
  return page ? page.scale : 1;
};
track($('page-image'), pageScale, {
  click: (at) =>
    act(async () => {
      const answer = await pointer({ on: 'dialog', page: currentPage, kind: 'click', at });
      if (answer.edit) showField(answer.edit, at);
    }),
  drag: (path) => act(() => pointer({ on: 'dialog', page: currentPage, kind: 'drag', path })),
  wheel: (direction, at) => act(() => pointer({ on: 'dialog', page: currentPage, kind: 'wheel', at, delta: direction })),
});
function showField(edit, at) {
  const scale = pageScale();
  const field = $('field');
  const [x, y, width, height] = edit.box;
  Object.assign(field.style, { left: `${x * scale}px`, top: `${y * scale}px`, width: `${width * scale}px`, height: `${height * scale}px` });
  field.value = edit.text;
  field.dataset.field = edit.field;
  field.hidden = false;
  editAt = at;
  field.focus();
  field.select();
}
$('field').addEventListener('keydown', (event) => {
  if (event.key === 'Escape') $('field').hidden = true;
  if (event.key !== 'Enter') return;
  const text = $('field').value;
  $('field').hidden = true;
  act(() => pointer({ on: 'dialog', page: currentPage, kind: 'type', at: editAt, text }));
});
for (const button of ['ok', 'apply', 'cancel']) $(button).addEventListener('click', () => act(() => step({ step: button })));

async function renderDialog() {
  const dialog = state.dialog;
  $('dialog').hidden = !dialog.open;
  if (!dialog.open) {
    currentPage = null;
    return;
  }
  if (!dialog.pages.some((p) => p.name === currentPage)) currentPage = dialog.pages.length ? dialog.pages[0].name : null;
  $('dialog-title').textContent = `Properties of ${dialog.camera}`;
  const tabs = $('tabs');
  tabs.replaceChildren();
  for (const page of dialog.pages) {
    const tab = document.createElement('button');
    tab.textContent = page.title;
    tab.dataset.page = page.name;
    tab.classList.toggle('current', page.name === currentPage);
    tab.addEventListener('click', () => {
      currentPage = page.name;
      act(async () => {});
    });
    tabs.append(tab);
  }
  const page = dialog.pages.find((p) => p.name === currentPage);
  if (page) await showSvg($('page-image'), `/api/dialog?page=${page.name}`, page.size[0] * page.scale, page.size[1] * page.scale);
}

// The camera window.
const windowCamera = () => state && state.cameras.find((c) => c.window);
track($('window-image'), () => 1, {
  drag: (path) => {
    const camera = windowCamera();
    const degrees = Math.round(-(path[path.length - 1][0] - path[0][0]) * 0.4 * 10) / 10;
    if (camera && degrees) act(() => step({ step: 'window-navigate', camera: camera.name, orbit: degrees }));
  },
  wheel: (direction) => {
    const camera = windowCamera();
    if (camera) act(() => step({ step: 'window-navigate', camera: camera.name, dolly: 300 * direction }));
  },
});
$('window-close').addEventListener('click', () => {
  const camera = windowCamera();
  if (camera) act(() => step({ step: 'window-close', camera: camera.name }));
});
async function renderWindow() {
  const camera = windowCamera();
  $('window').hidden = !camera;
  if (!camera) return;
  $('window-title').textContent = camera.windowTitle;
  await showSvg($('window-image'), `/api/view?window=${encodeURIComponent(camera.name)}`, camera.windowSize[0], camera.windowSize[1]);
}

function renderList(list, titles) {
  list.replaceChildren(...titles.map((t) => Object.assign(document.createElement('li'), { textContent: t })));
}

async function refresh() {
  state = await (await fetch('/api/state')).json();
  $('title').textContent = state.title;
  $('undo').disabled = state.undo.length === 0;
  $('redo').disabled = state.redo.length === 0;
  renderList($('undo-stack'), state.undo);
  renderList($('redo-stack'), state.redo);
  const [tree, log] = await Promise.all([
    fetch('/api/tree').then((r) => r.json()),
    fetch('/api/log').then((r) => r.json()),
    showSvg($('view'), '/api/view', state.viewer[0], state.viewer[1]),
  ]);
  renderTree(tree.nodes);
  renderList($('log'), log.session.map((s) => JSON.stringify(s)));
  $('log').lastElementChild && $('log').lastElementChild.scrollIntoView({ block: 'nearest' });
  await renderDialog();
  await renderWindow();
}

act(async () => {});
