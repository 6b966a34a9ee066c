// The Parse Server with the game's classes, rights, functions and configuration.

import fs from 'node:fs';

import { defineFunctions, MASTER } from './functions.js';

// Read as the package loads, which otherwise makes a folder of logs wherever it is started.
process.env.PARSE_SERVER_LOGS_FOLDER = 'null';
const { ParseServer } = await import('parse-server');

const RIGHTS = ['find', 'get', 'count', 'create', 'update', 'delete', 'addField'];

/** The stricter defaults of later versions. The server warns at each start about every one that is not set. */
const COMING_DEFAULTS = {
  pages: { encodePageParamHeaders: true },
  readOnlyMasterKeyIps: ['127.0.0.1', '::1'],
  requestComplexity: {
    includeDepth: 10,
    includeCount: 100,
    subqueryDepth: 10,
    queryDepth: 10,
    graphQLDepth: 20,
    graphQLFields: 200,
    batchRequestLimit: 100,
  },
  protectedFieldsOwnerExempt: false,
  protectedFieldsTriggerExempt: true,
  protectedFieldsSaveResponseExempt: false,
  installation: { duplicateDeviceTokenActionEnforceAuth: true },
  allowAggregationForReadOnlyMasterKey: false,
};

const readJson = file => JSON.parse(fs.readFileSync(new URL(file, import.meta.url), 'utf8'));
const mapValues = (object, change) => Object.fromEntries(Object.entries(object).map(([key, value]) => [key, change(value)]));

/** schema.json writes a pointer's type as "*" and its class. */
const fieldOf = type => (type.startsWith('*') ? { type: 'Pointer', targetClass: type.slice(1) } : { type });

async function applySchema(classes) {
  const existing = new Map((await Parse.Schema.all()).map(schema => [schema.className, schema]));
  for (const [className, { rights, fields, indexes = [] }] of Object.entries(classes)) {
    const old = existing.get(className);
    const schema = new Parse.Schema(className);
    for (const [name, { type, ...details }] of Object.entries(mapValues(fields, fieldOf))) {
      // The installations' own fields are the server's.
      if (!old?.fields[name] && (className !== '_Installation' || type === 'Pointer')) {
        schema.addField(name, type, details);
      }
    }
    for (const field of indexes.filter(field => !old?.indexes?.[`${className}_${field}`])) {
      schema.addIndex(`${className}_${field}`, { [field]: 1 });
    }
    schema.setCLP(Object.fromEntries(RIGHTS.map(right => [right, rights.includes(right) ? { '*': true } : {}])));
    await (old ? schema.update() : schema.save());
  }
}

/** What an operator has set since stays. */
async function applyDefaultConfiguration() {
  const current = await Parse.Config.get(MASTER);
  const missing = Object.entries(readJson('../content/cloud/config.json')).filter(([key]) => current.get(key) === undefined);
  if (missing.length > 0) {
    await Parse.Config.save(Object.fromEntries(missing));
  }
}

async function enrolTestFriends() {
  for (const { id, name, maxDoneLevel, usualScore } of readJson('../content/cloud/friends.json')) {
    if (!(await new Parse.Query('Player').equalTo('fbId', id).first(MASTER))) {
      const playerId = await new Parse.Object('Player').save({ fbId: id, fbActive: true, name, maxDoneLevel }, MASTER);
      const score = num => new Parse.Object('LevelData', { playerId, num, score: usualScore });
      await Parse.Object.saveAll([...Array(maxDoneLevel).keys()].map(score), MASTER);
    }
  }
}

/** Gives the game's settings for this server, once it is ready. */
export async function startCloud({ databaseURI, masterKey, appId, port, withTestFriends }) {
  const serverURL = `http://127.0.0.1:${port}/parse`;
  await ParseServer.startApp({
    databaseURI,
    masterKey,
    appId,
    serverURL,
    host: '127.0.0.1',
    port,
    mountPath: '/parse',
    allowClientClassCreation: false,
    enableAnonymousUsers: false,
    fileUpload: { enableForAuthenticatedUser: false, allowedFileUrlDomains: [] },
    maxLimit: 5000,
    logsFolder: null,
    logLevel: process.env.PELMORA_LOG_LEVEL || 'error',
    ...COMING_DEFAULTS,
  });
  const classes = readJson('schema.json');
  defineFunctions(Object.keys(classes));

  // The game has no user accounts, so nobody may make one.
  const closed = { rights: [], fields: {} };
  await applySchema({ ...classes, _User: closed, _Role: closed });
  await applyDefaultConfiguration();
  if (withTestFriends) {
    await enrolTestFriends();
  }
  return { cloudUrl: `${serverURL}/`, cloudAppId: appId };
}
