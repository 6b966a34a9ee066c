// The cloud functions. src/backend/CloudFunctions.cpp holds the same ones for the embedded server.

export const MASTER = { useMasterKey: true };

const LIMIT = 1000;

/** Anything else could be a query operator, and an empty id is what every unconnected Player carries. */
const isId = id => typeof id === 'string' && id !== '';

const queryOf = (className, field, values) => new Parse.Query(className).containedIn(field, values).limit(LIMIT);

async function findById(className, id) {
  return isId(id) ? queryOf(className, 'objectId', [id]).first(MASTER) : undefined;
}

/** Plain records with only the named fields. */
function pick(objects, fields) {
  return objects.map(object => object.toJSON()).map(all => Object.fromEntries(fields.map(name => [name, all[name]])));
}

const describeDevices = devices => pick(devices, ['objectId', 'playerId']);
const devicesOf = player => new Parse.Query('Device').equalTo('playerId', player).limit(LIMIT).find(MASTER);

/** Connected Players come first, then the older ones: every device that asks then joins the same one. */
async function playersWith(field, ids) {
  const wanted = Array.isArray(ids) ? ids.filter(isId) : [];
  const players = wanted.length > 0 ? await queryOf('Player', field, wanted).ascending('createdAt').find(MASTER) : [];
  const rank = player => (player.get('fbActive') === true ? 0 : 1);
  return players.sort((a, b) => rank(a) - rank(b));
}

/** The game reads how many there are and their Players. Their ids would let any client re-point the Devices. */
async function devicesLinkedTo(field, id) {
  const players = await playersWith(field, [id]);
  return pick((await Promise.all(players.map(devicesOf))).flat(), ['playerId']);
}

const functions = {
  // The newest knows best.
  isDeviceIFAinDB: async ({ uniqueId }) =>
    isId(uniqueId) ? describeDevices(await queryOf('Device', 'uniqueId', [uniqueId]).descending('createdAt').find(MASTER)) : [],

  getDeviceCountLinkedToFb: ({ fbId }) => devicesLinkedTo('fbId', fbId),

  getDeviceCountLinkedToAppleUserId: ({ userId }) => devicesLinkedTo('appleUID', userId),

  findPlayersByFbIds: async ({ fbIds }) =>
    pick(await playersWith('fbId', fbIds), ['objectId', 'fbId', 'maxDoneLevel', 'name', 'isYou', 'score']),

  // The Player's Devices go to its successor, or go with it when there is none.
  async removePlayer({ playerId, newId }) {
    const player = await findById('Player', playerId);
    if (player) {
      const successor = newId === playerId ? undefined : await findById('Player', newId);
      for (const device of await devicesOf(player)) {
        await (successor ? device.save({ playerId: successor }, MASTER) : device.destroy(MASTER));
      }
      await player.destroy(MASTER);
    }
    return true;
  },

  async removeDevice({ deviceId }) {
    await (await findById('Device', deviceId))?.destroy(MASTER);
    return true;
  },

  // Where the player is cannot be known here, so everybody gets the stricter rules.
  isGDPR: () => true,
};

/** The game never sends an ACL, and a record that hides from its own game is lost to it. */
function refuseAccessChanges(request) {
  if (!request.master && request.object.dirtyKeys().includes('ACL')) {
    throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'Permission denied for field ACL.');
  }
}

/** The classes are those that clients write. */
export function defineFunctions(classNames) {
  for (const [name, run] of Object.entries(functions)) {
    Parse.Cloud.define(name, request => run(request.params));
  }
  for (const className of classNames) {
    Parse.Cloud.beforeSave(className, refuseAccessChanges);
  }
}
