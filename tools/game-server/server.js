#!/usr/bin/env node
// Loopback game server for the client's tests: socket.io 0.9 shaped (handshake,
// WebSocket at /socket.io/1/websocket/{sid}), binary frames, protobuf envelopes.
//
// A test drives it through stdin, one JSON command per line, and reads what
// happened from stdout, one JSON event per line. The first line printed is
// {"event":"listening","port":N}. The server exits when stdin closes, on
// {"cmd":"quit"}, or after --max-seconds, so it never outlives its test.
//
// Options: --proto <schema> (default tests/records/protocol.proto), --tls-cert
// <pem> --tls-key <pem> (https/wss), --max-seconds <n>, --hello (send "1::"
// after each open).
// Commands (an optional "seq" is echoed in the {"event":"done"} reply):
//   handshake {status, body, padBytes}  answer of GET /socket.io/1/; "{sid}" =
//                              fresh id; padBytes appends "," and that many "x"
//                              (an oversized answer that still has four parts)
//   ping {status}              status of GET /ping
//   allowSid {sid}             accept an upgrade for that id without handshake
//   heartbeat | event {name, argsHex, priority, id, endpoint} | ack {id, ...}
//   | connect/disconnect {endpoint} | error {reason, advice} | text {data}
//   | unknown {frame} | raw {hex|frame}   sent to every open socket, binary
//                              unless "asText"; "repeat" sends it n times
//   close {code, reason}       a clean close; drop: cut TCP, no close frame
//   handshakeDelay {ms}        hold each handshake answer back that long
//   heartbeatOnOpen {on}       send "2::" to each socket as soon as it opens
//   pauseReading {on}          stop (or go on) reading what the client sends, on
//                              every socket, now and for sockets opened later:
//                              the peer that stopped reading
//   frameDetail {maxBytes}     a longer frame is reported by its kind, length and
//                              first maxBytes only (hex, text); 0: every frame whole
//   send {name, type, record, priority, repeat}  an event whose args are `record`
//                              (plain JSON) encoded as the schema's `type`; without
//                              a type the args are absent
//   answer {when, name, type, record, echo, copy, priority}  from now on, every
//                              event `when` the client sends is answered (to that
//                              socket) with event `name`: `record` as the base,
//                              `echo` {field: fieldOfTheRequest} copies fields of
//                              the decoded request, `copy` copies all of them
//   acknowledge {when}         from now on, every event `when` the client sends
//                              asking for an acknowledgement (an id with "+")
//                              is acknowledged on that socket with an envelope
//                              naming the event
//   clearAnswers               forgets every answer and acknowledge rule
// Every event the client sends whose name the game sends is decoded as its
// record: the frame event carries recordType and record (JSON, fields present
// on the wire only) or recordError.
// Events: listening, http, handshake, open, upgrade-refused, frame (kind, id,
// endpoint, dataHex, envelope {name, argsHex, priority} or envelopeError,
// recordType, record or recordError), answered, close, socket-error, done.
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const https = require('https');
const path = require('path');
const readline = require('readline');
const protobuf = require('protobufjs');
const { WebSocketServer } = require('ws');

const MAX_CONNECTIONS = 32;
const MAX_PAYLOAD = 16 * 1024 * 1024;
const MAX_REPEAT = 100000;

function parseArgs(argv) {
  const options = {
    proto: path.join(__dirname, '..', '..', 'tests', 'records', 'protocol.proto'),
    tlsCert: null,
    tlsKey: null,
    maxSeconds: 600,
    hello: false,
  };
  for (let i = 2; i < argv.length; i++) {
    const arg = argv[i];
    const next = () => {
      if (i + 1 >= argv.length) throw new Error(`missing value after ${arg}`);
      return argv[++i];
    };
    if (arg === '--proto') options.proto = next();
    else if (arg === '--tls-cert') options.tlsCert = next();
    else if (arg === '--tls-key') options.tlsKey = next();
    else if (arg === '--max-seconds') options.maxSeconds = Number(next());
    else if (arg === '--hello') options.hello = true;
    else throw new Error(`unknown option ${arg}`);
  }
  return options;
}

const options = parseArgs(process.argv);

function emit(event) {
  process.stdout.write(JSON.stringify(event) + '\n');
}

const root = protobuf.loadSync(options.proto);
const Envelope = root.lookupType('ProtoPairNameArgs');

// The record type of every event the game sends, by event name.
const SENT_RECORDS = {
  applicationBackgroundActivity: 'OutProtoApplicationBackgroundActivity',
  activateUser: 'OutProtoActivateUser',
  loginViaFacebook: 'OutProtoLoginViaFacebook',
  hideLoginViaFacebook: 'OutProtoLoginViaFacebook',
  logoutViaFacebook: 'OutProtoLogoutViaFacebook',
  loginViaOrvane: 'OutProtoLoginViaOrvane',
  hideLoginViaOrvane: 'OutProtoLoginViaOrvane',
  logoutViaOrvane: 'OutProtoLogoutViaOrvane',
  profileChanged: 'OutProtoPlayerProfileChanged',
  rewriteProfile: 'OutProtoPlayerProfileRewrite',
  confirmOrder: 'OutProtoConfirmOrderDelivery',
  getFriendsProgress: 'OutProtoGetFriendsProgress',
  fastStartMultiplayerGame: 'OutProtoFindMultiplayerGame',
  cancelFastStartMultiplayerGame: 'OutProtoCancelFindMultiplayerGame',
  fastStartCooperativeGame: 'OutProtoFindCooperativeGame',
  cancelFastStartCooperativeGame: 'OutProtoCancelFindCooperativeGame',
  sendCurrentGameId: 'OutProtoCurrentGameId',
  readyToStartGame: 'OutProtoReadyToStart',
  sendChatMessage: 'OutProtoChatMessage',
  mainHeroSpawned: 'OutProtoMainHeroSpawned',
  mainHeroIsDead: 'OutProtoMainHeroIsDead',
  enemyIsDead: 'OutProtoEnemyIsDead',
  attackTargetChanged: 'OutProtoAttackTargetChanged',
  aimOfPersecutionChanged: 'OutProtoAimOfPersecutionChanged',
  moveDestinationChanged: 'OutProtoMoveDestination',
  attackHitResult: 'OutProtoAttackHitResult',
  applyDamage: 'OutProtoSendDamage',
  runAttackAnimation: 'OutProtoPlayAttackAnimation',
  heroUseAbility: 'OutProtoHeroUseAbility',
  effectActivated: 'OutProtoAddEffect',
  effecDeactivated: 'OutProtoRemoveEffect',
  personCreated: 'OutProtoPersonCreatedOnMap',
  personDestroyed: 'OutProtoPersonDestroyedOnMap',
  positionsChanged: 'OutProtoPositionsChanged',
  healthValueChanged: 'OutProtoHealthValueChanged',
  manaValueChanged: 'OutProtoManaValueChanged',
  experienceValueChanged: 'OutProtoExperienceValueChanged',
  levelValueChanged: 'OutProtoLevelValueChanged',
  baseHasBeenDestroyed: 'OutProtoBaseHasBeenDestroyed',
  gameSessionLeave: 'OutProtoGameSessionLeave',
  gameSessionComplete: 'OutProtoGameSessionComplete',
  tryActivateTrouble: 'OutProtoActivateTrouble',
  logStartGameSession: 'OutProtoLogStartGameSession',
  logStartEnemyWave: 'OutProtoLogStartEnemyWave',
  logEndEnemyWave: 'OutProtoLogEndEnemyWave',
  logSpawnEnemy: 'OutProtoLogSpawnEnemy',
  logKillEnemy: 'OutProtoLogKillEnemy',
  logKillHero: 'OutProtoLogKillHero',
};
const TO_OBJECT = { longs: Number, enums: Number, bytes: String, defaults: false, arrays: false, objects: false };

// The request's record as plain JSON, or an error text.
function decodeRecord(name, args) {
  const typeName = SENT_RECORDS[name];
  if (!typeName) return {};
  try {
    const type = root.lookupType(typeName);
    const message = type.decode(args || Buffer.alloc(0));
    return { recordType: typeName, record: type.toObject(message, TO_OBJECT) };
  } catch (error) {
    return { recordType: typeName, recordError: String(error.message || error) };
  }
}

// The args of an event sent to the client: `record` encoded as `type`.
function encodeRecord(typeName, record) {
  const type = root.lookupType(String(typeName));
  const problem = type.verify(record || {});
  if (problem) throw new Error(problem);
  return Buffer.from(type.encode(type.fromObject(record || {})).finish());
}

// Rules that answer the client's events: {when, name, type, record, echo, copy, priority}.
const answers = [];
// Event names whose acknowledgement requests are acknowledged.
const acknowledged = new Set();

// The handshake answer; "{sid}" is replaced by a fresh session id.
const handshake = { status: 200, body: '{sid}:60:60:websocket', delayMs: 0, padBytes: 0 };
let heartbeatOnOpen = false;
let readingPaused = false;
let frameDetailBytes = 0;
const ping = { status: 200, body: 'pong' };
const issuedSids = new Set();
const sockets = new Set();

// Splits at `separator` (a byte) into at most `limit` parts; the rest after
// the last separator taken is a part only when it is not empty.
function split(buffer, separator, limit) {
  const parts = [];
  let start = 0;
  for (let i = 0; i < buffer.length; i++) {
    if (limit > 0 && parts.length === limit - 1) break;
    if (buffer[i] === separator) {
      parts.push(buffer.subarray(start, i));
      start = i + 1;
    }
  }
  if (start < buffer.length) parts.push(buffer.subarray(start));
  return parts;
}

function decodeEnvelope(bytes) {
  try {
    const message = Envelope.decode(bytes);
    const result = {};
    if (Object.prototype.hasOwnProperty.call(message, 'name')) result.name = message.name;
    if (Object.prototype.hasOwnProperty.call(message, 'args')) result.argsHex = Buffer.from(message.args).toString('hex');
    result.priority = message.priority || 0;
    const decoded = { envelope: result };
    if (result.name !== undefined) {
      const args = result.argsHex !== undefined ? Buffer.from(result.argsHex, 'hex') : Buffer.alloc(0);
      Object.assign(decoded, decodeRecord(result.name, args));
    }
    return decoded;
  } catch (error) {
    return { envelopeError: String(error.message || error) };
  }
}

const COLON = 0x3a;
const PLUS = 0x2b;

function describeFrame(data, isBinary) {
  const shown = frameDetailBytes > 0 ? data.subarray(0, frameDetailBytes) : data;
  const frame = {
    event: 'frame',
    binary: isBinary,
    length: data.length,
    hex: shown.toString('hex'),
    text: shown.toString('latin1'),
    kind: data.length ? String.fromCharCode(data[0]) : '',
  };
  if (frameDetailBytes > 0 && data.length > frameDetailBytes) return frame;
  const parts = split(data, COLON, 4);
  if (parts.length >= 2) frame.id = parts[1].toString('utf8');
  if (parts.length >= 3) frame.endpoint = parts[2].toString('utf8');
  if (parts.length >= 4) {
    const payload = parts[3];
    frame.dataHex = payload.toString('hex');
    if (frame.kind === '5' && payload.length) {
      Object.assign(frame, decodeEnvelope(payload));
    } else if (frame.kind === '6') {
      const plus = payload.indexOf(PLUS);
      if (plus >= 0) {
        frame.ackId = payload.subarray(0, plus).toString('utf8');
        const ackData = payload.subarray(plus + 1);
        if (ackData.length) Object.assign(frame, decodeEnvelope(ackData));
      }
    }
  }
  return frame;
}

function encodeEnvelope(command) {
  const fields = {};
  if (command.name !== undefined) fields.name = String(command.name);
  if (command.argsHex !== undefined) fields.args = Buffer.from(String(command.argsHex), 'hex');
  if (command.priority !== undefined) fields.priority = Number(command.priority) | 0;
  return Buffer.from(Envelope.encode(Envelope.create(fields)).finish());
}

// The bytes a command sends, or null when it sends nothing.
function frameFor(command) {
  switch (command.cmd) {
    case 'heartbeat':
      return Buffer.from('2::');
    case 'event': {
      const head = `5:${command.id !== undefined ? command.id : ''}:${command.endpoint || ''}:`;
      return Buffer.concat([Buffer.from(head), encodeEnvelope(command)]);
    }
    case 'send': {
      const fields = { name: String(command.name) };
      if (command.type !== undefined) fields.args = encodeRecord(command.type, command.record);
      if (command.priority !== undefined) fields.priority = Number(command.priority) | 0;
      const envelope = Buffer.from(Envelope.encode(Envelope.create(fields)).finish());
      return Buffer.concat([Buffer.from('5:::'), envelope]);
    }
    case 'ack': {
      const head = `6::${command.endpoint || ''}:${command.id}+`;
      return Buffer.concat([Buffer.from(head), encodeEnvelope(command)]);
    }
    case 'connect':
      return Buffer.from(`1::${command.endpoint || ''}`);
    case 'disconnect':
      return Buffer.from(`0::${command.endpoint || ''}`);
    case 'error':
      return Buffer.from(`7:::${command.reason || ''}+${command.advice || ''}`);
    case 'text':
      return Buffer.from(`3:::${command.data || ''}`);
    case 'unknown':
      return Buffer.from(command.frame || '9::');
    case 'raw':
      return command.hex !== undefined ? Buffer.from(String(command.hex), 'hex') : Buffer.from(String(command.frame || ''));
    default:
      return null;
  }
}

function openSockets() {
  return [...sockets].filter((ws) => ws.readyState === ws.OPEN);
}

function handleCommand(command) {
  const reply = { event: 'done', cmd: command.cmd };
  if (command.seq !== undefined) reply.seq = command.seq;
  switch (command.cmd) {
    case 'handshake':
      handshake.status = command.status !== undefined ? Number(command.status) : 200;
      handshake.body = command.body !== undefined ? String(command.body) : '';
      handshake.padBytes = Math.max(0, Math.min(64 * 1024 * 1024, Number(command.padBytes) || 0));
      break;
    case 'handshakeDelay':
      handshake.delayMs = Math.max(0, Math.min(600000, Number(command.ms) || 0));
      break;
    case 'heartbeatOnOpen':
      heartbeatOnOpen = command.on === undefined ? true : Boolean(command.on);
      break;
    case 'pauseReading':
      readingPaused = command.on === undefined ? true : Boolean(command.on);
      for (const ws of openSockets()) {
        if (readingPaused) ws.pause();
        else ws.resume();
      }
      break;
    case 'frameDetail':
      frameDetailBytes = Math.max(0, Number(command.maxBytes) || 0);
      break;
    case 'allowSid':
      issuedSids.add(String(command.sid));
      break;
    case 'ping':
      ping.status = command.status !== undefined ? Number(command.status) : 200;
      break;
    case 'drop':
      // Cut the TCP connection without a close frame.
      for (const ws of sockets) ws.terminate();
      break;
    case 'close':
      for (const ws of openSockets()) ws.close(command.code || 1000, command.reason || '');
      break;
    case 'answer':
      answers.push({
        when: String(command.when),
        name: String(command.name),
        type: command.type,
        record: command.record || {},
        echo: command.echo || {},
        copy: Boolean(command.copy),
        priority: command.priority,
      });
      break;
    case 'acknowledge':
      acknowledged.add(String(command.when));
      break;
    case 'clearAnswers':
      answers.length = 0;
      acknowledged.clear();
      break;
    case 'quit':
      emit(reply);
      shutdown(0);
      return;
    default: {
      let frame;
      try {
        frame = frameFor(command);
      } catch (error) {
        reply.event = 'bad-command';
        reply.message = String(error.message || error);
        break;
      }
      if (!frame) {
        reply.event = 'bad-command';
        break;
      }
      const repeat = Math.max(1, Math.min(MAX_REPEAT, Number(command.repeat) || 1));
      const targets = openSockets();
      for (const ws of targets) {
        for (let i = 0; i < repeat; i++) ws.send(frame, { binary: !command.asText });
      }
      reply.sentTo = targets.length;
    }
  }
  emit(reply);
}

// Sends the answers the rules give to one event of the client.
function answerFrame(ws, frame) {
  if (frame.kind !== '5' || !frame.envelope || frame.envelope.name === undefined) return;
  const wantsAck = typeof frame.id === 'string' && /^[0-9]+\+$/.test(frame.id);
  if (wantsAck && acknowledged.has(frame.envelope.name)) {
    const id = frame.id.slice(0, -1);
    // The acknowledgement carries an envelope naming the event it answers.
    const bytes = Buffer.concat([Buffer.from(`6:::${id}+`), encodeEnvelope({ name: frame.envelope.name })]);
    if (ws.readyState === ws.OPEN) ws.send(bytes, { binary: true });
    emit({ event: 'acknowledged', when: frame.envelope.name, id: Number(id) });
  }
  for (const rule of answers) {
    if (rule.when !== frame.envelope.name) continue;
    const request = frame.record || {};
    const record = Object.assign({}, rule.copy ? request : {}, rule.record);
    for (const [target, source] of Object.entries(rule.echo)) {
      if (request[source] !== undefined) record[target] = request[source];
    }
    try {
      const bytes = frameFor({ cmd: 'send', name: rule.name, type: rule.type, record, priority: rule.priority });
      if (ws.readyState === ws.OPEN) ws.send(bytes, { binary: true });
      emit({ event: 'answered', when: rule.when, name: rule.name, record });
    } catch (error) {
      emit({ event: 'answer-error', when: rule.when, name: rule.name, message: String(error.message || error) });
    }
  }
}

function onRequest(request, response) {
  const url = new URL(request.url, 'http://127.0.0.1');
  emit({ event: 'http', method: request.method, path: url.pathname, query: url.search });
  if (request.method === 'GET' && url.pathname === '/ping') {
    response.writeHead(ping.status, { 'Content-Type': 'text/plain' });
    response.end(ping.body);
    return;
  }
  if (request.method === 'GET' && url.pathname === '/socket.io/1/') {
    const sid = crypto.randomBytes(8).toString('hex');
    issuedSids.add(sid);
    const body = handshake.body.split('{sid}').join(sid);
    const padBytes = handshake.padBytes;
    emit({ event: 'handshake', sid, body, padBytes, query: url.search });
    const answer = () => {
      response.writeHead(handshake.status, { 'Content-Type': 'text/plain' });
      if (padBytes > 0) {
        response.write(body + ',');
        // In pieces, as a server that talks without end would send it.
        const piece = Buffer.alloc(64 * 1024, 'x');
        let left = padBytes;
        const more = () => {
          while (left > 0) {
            const n = Math.min(left, piece.length);
            left -= n;
            if (!response.write(n === piece.length ? piece : piece.subarray(0, n))) {
              response.once('drain', more);
              return;
            }
          }
          response.end();
        };
        response.on('error', () => {});
        more();
        return;
      }
      response.end(body);
    };
    if (handshake.delayMs > 0) setTimeout(answer, handshake.delayMs).unref();
    else answer();
    return;
  }
  response.writeHead(404, { 'Content-Type': 'text/plain' });
  response.end('not found');
}

const server = options.tlsCert
  ? https.createServer({ cert: fs.readFileSync(options.tlsCert), key: fs.readFileSync(options.tlsKey) }, onRequest)
  : http.createServer(onRequest);
server.maxConnections = MAX_CONNECTIONS;
server.on('tlsClientError', (error) => emit({ event: 'tls-error', message: String(error.message || error) }));

const wss = new WebSocketServer({ noServer: true, maxPayload: MAX_PAYLOAD, perMessageDeflate: false });

server.on('upgrade', (request, socket, head) => {
  const url = new URL(request.url, 'http://127.0.0.1');
  const match = /^\/socket\.io\/1\/websocket\/([^/]+)$/.exec(url.pathname);
  if (!match || !issuedSids.has(match[1]) || sockets.size >= MAX_CONNECTIONS) {
    emit({ event: 'upgrade-refused', path: url.pathname });
    socket.end('HTTP/1.1 404 Not Found\r\nConnection: close\r\n\r\n');
    return;
  }
  wss.handleUpgrade(request, socket, head, (ws) => {
    const sid = match[1];
    sockets.add(ws);
    emit({ event: 'open', sid, path: url.pathname, protocol: request.headers['sec-websocket-protocol'] || '' });
    if (options.hello) ws.send(Buffer.from('1::'), { binary: true });
    if (heartbeatOnOpen) ws.send(Buffer.from('2::'), { binary: true });
    if (readingPaused) ws.pause();
    ws.on('message', (data, isBinary) => {
      const frame = describeFrame(Buffer.from(data), isBinary);
      emit(frame);
      answerFrame(ws, frame);
    });
    ws.on('close', (code, reason) => {
      sockets.delete(ws);
      emit({ event: 'close', sid, code, reason: reason.toString() });
    });
    ws.on('error', (error) => emit({ event: 'socket-error', sid, message: String(error.message || error) }));
  });
});

let stopping = false;
function shutdown(code) {
  if (stopping) return;
  stopping = true;
  for (const ws of sockets) ws.terminate();
  server.close();
  // Let stdout drain before leaving.
  process.stdout.write('', () => process.exit(code));
  setTimeout(() => process.exit(code), 1000).unref();
}

const input = readline.createInterface({ input: process.stdin });
input.on('line', (line) => {
  if (!line.trim()) return;
  let command;
  try {
    command = JSON.parse(line);
  } catch (error) {
    emit({ event: 'bad-command', message: String(error.message || error) });
    return;
  }
  handleCommand(command);
});
input.on('close', () => shutdown(0));

setTimeout(() => {
  emit({ event: 'timeout' });
  shutdown(1);
}, Math.max(1, options.maxSeconds) * 1000).unref();

server.listen(0, '127.0.0.1', () => emit({ event: 'listening', port: server.address().port }));
