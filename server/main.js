// Starts Pelmora's cloud database on loopback. README.md describes the options.

import { spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';

import { startCloud } from './cloud.js';
import { freePort, keptSecret, startPostgres } from './postgres.js';

const { values: options, positionals: command } = parseArgs({
  allowPositionals: true,
  options: {
    port: { type: 'string', default: '1337' },
    'data-dir': { type: 'string' },
    temporary: { type: 'boolean' },
    'test-friends': { type: 'boolean' },
  },
});

function dataFolder() {
  if (options.temporary) {
    return fs.mkdtempSync(path.join(os.tmpdir(), 'pelmora-server-'));
  }
  // PostgreSQL runs as a user of its own, who cannot enter root's home.
  const home = process.getuid() === 0 ? '/var/lib' : process.env.XDG_DATA_HOME || path.join(os.homedir(), '.local/share');
  const folder = path.resolve(options['data-dir'] ?? path.join(home, 'pelmora-server'));
  fs.mkdirSync(folder, { recursive: true, mode: 0o700 });
  return folder;
}

/** Gives the command's exit status. */
async function runAgainst(settingsFile) {
  const env = { ...process.env, PELMORA_CLOUD_SETTINGS: settingsFile };
  const child = spawn(command[0], command.slice(1), { stdio: 'inherit', env });
  process.on('exit', () => child.kill());
  const [status] = await once(child, 'exit');
  return status ?? 1;
}

// Everything is stopped and removed by handlers of "exit", which a signal alone would skip.
for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) {
  process.on(signal, () => process.exit(command.length > 0 ? 1 : 0));
}

const folder = dataFolder();
if (options.temporary) {
  process.on('exit', () => fs.rmSync(folder, { recursive: true, force: true }));
}

try {
  const settings = await startCloud({
    databaseURI: process.env.PELMORA_DATABASE_URL || (await startPostgres(folder)),
    masterKey: process.env.PELMORA_MASTER_KEY || keptSecret(path.join(folder, 'master-key')),
    appId: process.env.PELMORA_APP_ID || keptSecret(path.join(folder, 'application-id')),
    port: Number(options.port) || (await freePort()),
    withTestFriends: options['test-friends'],
  });
  const settingsFile = path.join(folder, 'settings.json');
  const settingsText = JSON.stringify(settings, null, 2) + '\n';
  fs.writeFileSync(settingsFile, settingsText);
  if (command.length > 0) {
    process.exit(await runAgainst(settingsFile));
  }
  console.log(`${settingsText}The cloud is up. Play on it with: ./play --settings ${settingsFile}`);
} catch (error) {
  console.error(`The cloud failed: ${error.message}`);
  process.exit(1);
}
