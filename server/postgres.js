// A PostgreSQL of the server's own, which lives in its data folder and stops with it.

import { execFileSync, spawnSync } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { once } from 'node:events';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';

const DEBIAN_HOME = '/usr/lib/postgresql';

/** 32 hexadecimal digits, made on first use. */
export function keptSecret(file) {
  if (!fs.existsSync(file)) {
    fs.writeFileSync(file, randomBytes(16).toString('hex'), { mode: 0o600 });
  }
  return fs.readFileSync(file, 'utf8').trim();
}

export async function freePort() {
  const probe = net.createServer().listen(0, '127.0.0.1');
  await once(probe, 'listening');
  const { port } = probe.address();
  await once(probe.close(), 'close');
  return port;
}

function program(name) {
  const versions = fs.existsSync(DEBIAN_HOME) ? fs.readdirSync(DEBIAN_HOME).sort((a, b) => b - a) : [];
  return versions.map(version => path.join(DEBIAN_HOME, version, 'bin', name)).find(fs.existsSync) ?? name;
}

/** PostgreSQL refuses to run as root. */
function account() {
  const id = option => Number(execFileSync('id', [option, 'postgres']));
  return process.getuid() === 0 ? { uid: id('-u'), gid: id('-g') } : {};
}

/** Gives the database's address. */
export async function startPostgres(folder) {
  const home = path.join(folder, 'postgres');
  const data = path.join(home, 'data');
  const passwordFile = path.join(home, 'password');
  fs.mkdirSync(home, { recursive: true, mode: 0o700 });
  const password = keptSecret(passwordFile);

  const user = account();
  if (user.uid !== undefined) {
    fs.chmodSync(folder, fs.statSync(folder).mode | 0o011);
    [home, passwordFile].forEach(file => fs.chownSync(file, user.uid, user.gid));
  }
  const how = { ...user, cwd: '/', stdio: ['ignore', 'ignore', 'inherit'] };

  if (!fs.existsSync(path.join(data, 'PG_VERSION'))) {
    const access = ['--username=pelmora', `--pwfile=${passwordFile}`, '--auth=scram-sha-256'];
    execFileSync(program('initdb'), ['-D', data, ...access, '--encoding=UTF8', '--locale=C'], how);
  }
  const port = await freePort();
  const listening = `-h 127.0.0.1 -p ${port} -c unix_socket_directories=`;
  execFileSync(program('pg_ctl'), ['start', '-D', data, '-l', path.join(home, 'log'), '-o', listening], how);
  process.prependListener('exit', () => spawnSync(program('pg_ctl'), ['stop', '-D', data, '-m', 'fast'], how));
  return `postgres://pelmora:${password}@127.0.0.1:${port}/postgres`;
}
