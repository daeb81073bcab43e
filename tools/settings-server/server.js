#!/usr/bin/env node
// Loopback settings server for tests and demos. Serves the tables of a folder
// in the settings-server shape:
//   GET /get-settings?time=&filename=release/1/<path>.csv  ->  <root>/<path>.csv
// Listens on 127.0.0.1 (port 0 unless --port is given) and prints the port as
// the first line on stdout. Exits when stdin closes, or after --max-seconds.
//
// Answer modes (command line --mode, or GET /control?mode=...):
//   ok       the file, or 404 when there is none
//   404      404 for every table
//   garbage  status 200 with bytes that are no table
//   slow     status 200, half the body, then the rest after --slow-ms
//   drop     the connection is closed without an answer
//   html     status 200 with an HTML sign-in page, as a captive portal serves it
//   cut      a Content-Length for the whole file, half the body, then a clean close
//   unsized  no Content-Length: the whole file, then a clean close ends the body
//   unsized-cut  no Content-Length: half the body, then a clean close
//   big      status 200, the file followed by copies of its last row up to --big-bytes
//   big-unsized  the same body without a Content-Length
//   ragged   the file with one field too many on its last row
// GET /control/requests lists the raw addresses of every table request, in order.
//
// Node's own http module only; no packages.
'use strict';

const http = require('http');
const fs = require('fs');
const path = require('path');

const MODES = new Set(['ok', '404', 'garbage', 'slow', 'drop', 'html', 'cut', 'unsized', 'unsized-cut', 'big',
                       'big-unsized', 'ragged']);
const MAX_BIG_BYTES = 256 * 1024 * 1024;
const MAX_REQUEST_LOG = 10000;
const SEGMENT = /^[A-Za-z0-9_. -]{1,128}$/;

function parseArgs(argv) {
  const options = {
    root: path.resolve(__dirname, '..', '..', 'data'),
    port: 0,
    mode: 'ok',
    slowMs: 1500,
    bigBytes: 8 * 1024 * 1024,
    maxSeconds: 600,
  };
  for (let i = 2; i < argv.length; i++) {
    const name = argv[i];
    const value = argv[i + 1];
    if (value === undefined) fail(`missing value after ${name}`);
    i++;
    switch (name) {
      case '--root': options.root = path.resolve(value); break;
      case '--port': options.port = toInt(value, name, 0, 65535); break;
      case '--mode': options.mode = toMode(value); break;
      case '--slow-ms': options.slowMs = toInt(value, name, 0, 60000); break;
      case '--big-bytes': options.bigBytes = toInt(value, name, 1, MAX_BIG_BYTES); break;
      case '--max-seconds': options.maxSeconds = toInt(value, name, 1, 86400); break;
      default: fail(`unknown option ${name}`);
    }
  }
  return options;
}

function fail(message) {
  process.stderr.write(`settings-server: ${message}\n`);
  process.stderr.write(`usage: server.js [--root DIR] [--port N] [--mode ${[...MODES].join('|')}] ` +
                       '[--slow-ms N] [--big-bytes N] [--max-seconds N]\n');
  process.exit(2);
}

function toInt(text, name, min, max) {
  const value = Number(text);
  if (!Number.isInteger(value) || value < min || value > max) fail(`bad value for ${name}: ${text}`);
  return value;
}

function toMode(text) {
  if (!MODES.has(text)) fail(`unknown mode ${text}`);
  return text;
}

const options = parseArgs(process.argv);
let mode = options.mode;
let slowMs = options.slowMs;
let bigBytes = options.bigBytes;
const requests = [];
const sockets = new Set();
const timers = new Set();

// Not valid UTF-8, with NULs and control bytes: no reader takes it for a table.
const GARBAGE = Buffer.from([0x00, 0xc3, 0x28, 0xff, 0x01, 0x02, 0x00, 0xa0, 0xa1, 0x0a, 0xfe, 0x00]);

// The file a "release/1/<path>" name stands for, or null when the name is not
// one this server answers (wrong prefix, odd characters, a way out of root).
function tableFile(filename) {
  const prefix = 'release/1/';
  if (typeof filename !== 'string' || !filename.startsWith(prefix)) return null;
  const segments = filename.slice(prefix.length).split('/');
  for (const segment of segments) {
    if (!SEGMENT.test(segment) || segment === '.' || segment === '..') return null;
  }
  const file = path.resolve(options.root, ...segments);
  if (!file.startsWith(options.root + path.sep)) return null;
  return file;
}

function answer(res, status, body, type) {
  res.writeHead(status, {'Content-Type': type || 'text/plain; charset=utf-8',
                         'Content-Length': Buffer.byteLength(body)});
  res.end(body);
}

// A sign-in page without a comma in it: as CSV every line is one field, so
// only its markup gives it away.
const SIGN_IN_PAGE = Buffer.from(
    '<!DOCTYPE html>\n<html>\n<head><title>Sign in to continue</title></head>\n' +
    '<body><form method="post" action="/login"><input name="user"><input name="password" type="password">' +
    '<button>Sign in</button></form></body>\n</html>\n');

// The response written straight on the socket, then a clean close (FIN):
// the way to send fewer bytes than announced, or no length at all.
function rawAnswer(req, head, body) {
  const lines = ['HTTP/1.1 200 OK', 'Content-Type: text/csv; charset=utf-8', 'Connection: close', ...head];
  req.socket.end(Buffer.concat([Buffer.from(lines.join('\r\n') + '\r\n\r\n'), body]));
}

function withNewline(text) {
  return text.endsWith('\n') ? text : text + '\n';
}

// The table grown to at least `size` bytes with copies of its last row, so
// only its size is wrong with it.
function bigTable(body, size) {
  const text = withNewline(body.toString('utf8'));
  const lines = text.split(/\r?\n/).filter((line) => line.length > 0);
  const row = Buffer.from(lines[lines.length - 1] + '\n');
  const parts = [Buffer.from(text)];
  let length = parts[0].length;
  while (length < size) {
    parts.push(row);
    length += row.length;
  }
  return Buffer.concat(parts);
}

// The table with one more field on its last row.
function raggedTable(body) {
  const text = body.toString('utf8').replace(/(\r?\n)+$/, '');
  return Buffer.from(text + ',extra\n');
}

function later(ms, fn) {
  const timer = setTimeout(() => {
    timers.delete(timer);
    fn();
  }, ms);
  timers.add(timer);
}

function serveTable(req, res, url) {
  if (requests.length < MAX_REQUEST_LOG) requests.push(req.url);
  if (mode === 'drop') {
    req.socket.destroy();
    return;
  }
  if (mode === '404') {
    answer(res, 404, 'not found\n');
    return;
  }
  if (mode === 'garbage') {
    answer(res, 200, GARBAGE, 'application/octet-stream');
    return;
  }
  if (mode === 'html') {
    answer(res, 200, SIGN_IN_PAGE, 'text/html; charset=utf-8');
    return;
  }
  const file = tableFile(url.searchParams.get('filename'));
  let body = null;
  if (file !== null) {
    try {
      body = fs.readFileSync(file);
    } catch (e) {
      body = null;
    }
  }
  if (body === null) {
    answer(res, 404, 'not found\n');
    return;
  }
  const firstHalf = body.subarray(0, Math.floor(body.length / 2));
  switch (mode) {
    case 'cut': rawAnswer(req, [`Content-Length: ${body.length}`], firstHalf); return;
    case 'unsized': rawAnswer(req, [], body); return;
    case 'unsized-cut': rawAnswer(req, [], firstHalf); return;
    case 'big': answer(res, 200, bigTable(body, bigBytes), 'text/csv; charset=utf-8'); return;
    case 'big-unsized': rawAnswer(req, [], bigTable(body, bigBytes)); return;
    case 'ragged': answer(res, 200, raggedTable(body), 'text/csv; charset=utf-8'); return;
    default: break;
  }
  if (mode === 'slow') {
    const half = Math.floor(body.length / 2);
    res.writeHead(200, {'Content-Type': 'text/csv; charset=utf-8', 'Content-Length': body.length});
    res.write(body.subarray(0, half));
    later(slowMs, () => {
      if (!res.destroyed) res.end(body.subarray(half));
    });
    return;
  }
  answer(res, 200, body, 'text/csv; charset=utf-8');
}

function serveControl(res, url) {
  if (url.pathname === '/control/requests') {
    answer(res, 200, JSON.stringify(requests), 'application/json');
    return;
  }
  const wanted = url.searchParams.get('mode');
  if (wanted !== null) {
    if (!MODES.has(wanted)) {
      answer(res, 400, `unknown mode ${wanted}\n`);
      return;
    }
    mode = wanted;
  }
  const wantedSlow = url.searchParams.get('slowMs');
  if (wantedSlow !== null) {
    const value = Number(wantedSlow);
    if (!Number.isInteger(value) || value < 0 || value > 60000) {
      answer(res, 400, `bad slowMs ${wantedSlow}\n`);
      return;
    }
    slowMs = value;
  }
  const wantedBig = url.searchParams.get('bigBytes');
  if (wantedBig !== null) {
    const value = Number(wantedBig);
    if (!Number.isInteger(value) || value < 1 || value > MAX_BIG_BYTES) {
      answer(res, 400, `bad bigBytes ${wantedBig}\n`);
      return;
    }
    bigBytes = value;
  }
  answer(res, 200, `mode=${mode} slowMs=${slowMs} bigBytes=${bigBytes}\n`);
}

const server = http.createServer((req, res) => {
  let url;
  try {
    url = new URL(req.url, 'http://127.0.0.1');
  } catch (e) {
    answer(res, 400, 'bad request\n');
    return;
  }
  if (req.method !== 'GET') {
    answer(res, 405, 'GET only\n');
  } else if (url.pathname === '/get-settings') {
    serveTable(req, res, url);
  } else if (url.pathname === '/control' || url.pathname === '/control/requests') {
    serveControl(res, url);
  } else {
    answer(res, 404, 'not found\n');
  }
});

server.on('connection', (socket) => {
  sockets.add(socket);
  socket.on('close', () => sockets.delete(socket));
});

let stopping = false;
function stop(code) {
  if (stopping) return;
  stopping = true;
  for (const timer of timers) clearTimeout(timer);
  timers.clear();
  for (const socket of sockets) socket.destroy();
  server.close(() => process.exit(code));
  // Close callbacks may never come if a socket lingers: leave anyway.
  setTimeout(() => process.exit(code), 500).unref();
}

server.on('error', (e) => {
  process.stderr.write(`settings-server: ${e.message}\n`);
  process.exit(1);
});

server.listen(options.port, '127.0.0.1', () => {
  process.stdout.write(`${server.address().port}\n`);
});

// The parent holds our stdin: when it goes away, so do we.
process.stdin.on('end', () => stop(0));
process.stdin.on('close', () => stop(0));
process.stdin.on('error', () => stop(0));
process.stdin.resume();
setTimeout(() => stop(0), options.maxSeconds * 1000).unref();
process.on('SIGTERM', () => stop(0));
