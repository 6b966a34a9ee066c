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

/** The server's own role, which owns its database and nothing else. */
const ROLE = 'cloud';

/**
 * Runs as the superuser that made the cluster. A folder made before the role had the server's records in "postgres",
 * the database that the superuser owns; a new folder's empty one serves as well.
 */
const SETUP = `
SELECT NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '${ROLE}') AS is_new_role \\gset
\\if :is_new_role
CREATE ROLE ${ROLE};
\\endif
ALTER ROLE ${ROLE} LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION PASSWORD :'password';
SELECT NOT EXISTS (SELECT FROM pg_database WHERE datname = '${ROLE}') AS is_new_database \\gset
\\if :is_new_database
ALTER DATABASE postgres RENAME TO ${ROLE};
CREATE DATABASE postgres;
\\endif
ALTER DATABASE ${ROLE} OWNER TO ${ROLE};
\\connect ${ROLE}
DO $$
DECLARE
  statement text;
BEGIN
  -- A sequence of a column goes with its table.
  FOR statement IN
    SELECT format('ALTER TABLE %s OWNER TO ${ROLE}', oid::regclass) FROM pg_class
      WHERE relnamespace = 'public'::regnamespace AND relowner <> '${ROLE}'::regrole
        AND relkind IN ('r', 'p', 'v', 'm', 'S')
        AND NOT EXISTS (SELECT FROM pg_depend WHERE objid = pg_class.oid AND deptype IN ('a', 'i'))
    UNION ALL
    SELECT format('ALTER ROUTINE %s OWNER TO ${ROLE}', oid::regprocedure) FROM pg_proc
      WHERE pronamespace = 'public'::regnamespace AND proowner <> '${ROLE}'::regrole
  LOOP
    EXECUTE statement;
  END LOOP;
END
$$;
`;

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

  const rolePassword = keptSecret(path.join(home, `${ROLE}-password`));
  const superuser = ['-h', '127.0.0.1', '-p', `${port}`, '-U', 'pelmora', '-d', 'template1'];
  execFileSync(program('psql'), ['-X', '-q', '-v', 'ON_ERROR_STOP=1', ...superuser], {
    ...how,
    stdio: ['pipe', 'ignore', 'inherit'],
    input: `\\set password ${rolePassword}\n${SETUP}`,
    env: { ...process.env, PGPASSWORD: password },
  });
  return `postgres://${ROLE}:${rolePassword}@127.0.0.1:${port}/${ROLE}`;
}
