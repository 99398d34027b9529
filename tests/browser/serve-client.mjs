// Starting, asking and stopping `orxcam serve` from a test.
import { spawn } from 'node:child_process';
import http from 'node:http';

const agent = new http.Agent({ keepAlive: true, maxSockets: 16 });

// One request, the path sent as given; the status and the body as text.
export function request(port, method, path, body) {
  return new Promise((resolve, reject) => {
    const req = http.request(
      { host: '127.0.0.1', port, method, path, agent, headers: body ? { 'Content-Type': 'application/json' } : {} },
      (res) => {
        let text = '';
        res.setEncoding('utf8');
        res.on('data', (chunk) => (text += chunk));
        res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: text }));
      },
    );
    req.on('error', reject);
    req.end(body);
  });
}

// The server on a free port of the loopback, once it printed where.
export function startServer(orxcam, args = []) {
  return new Promise((resolve, reject) => {
    const child = spawn(orxcam, ['serve', ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
    let out = '';
    let err = '';
    const timer = setTimeout(() => reject(new Error(`no "serving" line after 30 s: ${out} ${err}`)), 30000);
    child.stderr.on('data', (chunk) => (err += chunk));
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const match = out.match(/^serving http:\/\/127\.0\.0\.1:(\d+)\/$/m);
      if (match) {
        clearTimeout(timer);
        resolve({ child, port: Number(match[1]), url: `http://127.0.0.1:${match[1]}/`, output: () => out + err });
      }
    });
    child.on('exit', (code) => reject(new Error(`orxcam serve ended (${code}): ${out} ${err}`)));
  });
}

// Sends the signal; how long the server took to end, and how it ended.
export function stopServer(server, signal) {
  agent.destroy();
  return new Promise((resolve) => {
    const start = process.hrtime.bigint();
    server.child.on('exit', (code, endSignal) =>
      resolve({ milliseconds: Number(process.hrtime.bigint() - start) / 1e6, code, signal: endSignal }),
    );
    server.child.kill(signal);
  });
}

// A representation dump with the scene's name left out: the server's scene and the replayed
// file have different names, and "seen through" follows them.
export function sceneOfDump(dump) {
  const through = dump.scene.indexOf(', seen through ');
  return { ...dump, scene: through < 0 ? '' : dump.scene.slice(through) };
}
