#!/usr/bin/env node
// The network tests' other side: HTTP routes, a raw WebSocket echo at /raw and a socket.io server that speaks
// both Engine.IO revisions, all on one loopback port. Prints {"port":N} on its first line once listening.
//
// Usage: node peer.mjs [--cert FILE --key FILE] [--ping-interval MS] [--ping-timeout MS]
import { readFileSync } from "node:fs";
import http from "node:http";
import https from "node:https";
import { Server } from "socket.io";
import { WebSocketServer } from "ws";

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? args[at + 1] : fallback;
};
const cert = option("--cert");
const key = option("--key");

/** @param {http.IncomingMessage} request @param {http.ServerResponse} response */
function route(request, response) {
  const url = new URL(request.url ?? "/", "http://peer");
  const chunks = [];
  request.on("data", (chunk) => chunks.push(chunk));
  request.on("end", () => {
    const body = Buffer.concat(chunks);
    const path = url.pathname;
    if (path === "/echo") {
      response.setHeader("content-type", "application/json");
      response.end(JSON.stringify({
        method: request.method,
        headers: request.headers,
        query: Object.fromEntries(url.searchParams),
        body: body.toString("utf8"),
      }));
    } else if (path.startsWith("/status/")) {
      response.statusCode = Number(path.slice("/status/".length));
      response.setHeader("x-peer", "status");
      response.end(`body of ${response.statusCode}`);
    } else if (path === "/redirect") {
      response.statusCode = Number(url.searchParams.get("code") ?? "302");
      response.setHeader("location", url.searchParams.get("to") ?? "/echo");
      response.end();
    } else if (path === "/loop") {
      response.statusCode = 302;
      response.setHeader("location", "/loop");
      response.end();
    } else if (path === "/big") {
      const bytes = Number(url.searchParams.get("bytes") ?? "0");
      if (url.searchParams.get("chunked") === "1") {
        response.write(Buffer.alloc(bytes, 0x61));
        response.end();
      } else {
        response.setHeader("content-length", String(bytes));
        response.end(Buffer.alloc(bytes, 0x61));
      }
    } else if (path.startsWith("/answer")) {
      // Any answer a test scripts: the body and status from the query, whatever the request.
      response.statusCode = Number(url.searchParams.get("status") ?? "200");
      response.setHeader("content-type", "application/json");
      response.end(url.searchParams.get("body") ?? "");
    } else if (path === "/hex") {
      // Binary bytes a test scripts, as hex in the query.
      response.setHeader("content-type", "application/octet-stream");
      response.end(Buffer.from(url.searchParams.get("data") ?? "", "hex"));
    } else if (path === "/bytes") {
      response.setHeader("content-type", "application/octet-stream");
      response.end(Buffer.from(Array.from({ length: 256 }, (_, i) => i)));
    } else if (path === "/trickle") {
      // An announced body that comes in two halves, the second after a pause.
      const bytes = Number(url.searchParams.get("bytes") ?? "0");
      const half = Math.floor(bytes / 2);
      response.setHeader("content-type", "application/octet-stream");
      response.setHeader("content-length", String(bytes));
      response.write(Buffer.alloc(half, 0x61));
      setTimeout(() => response.end(Buffer.alloc(bytes - half, 0x62)), Number(url.searchParams.get("ms") ?? "500"));
    } else if (path === "/slow") {
      setTimeout(() => response.end("slow"), Number(url.searchParams.get("ms") ?? "1000"));
    } else {
      response.statusCode = 404;
      response.end("no such route");
    }
  });
}

const server = cert && key ? https.createServer({ cert: readFileSync(cert), key: readFileSync(key) }, route)
  : http.createServer(route);

const io = new Server(server, {
  allowEIO3: true,
  transports: ["websocket"],
  pingInterval: Number(option("--ping-interval", "25000")),
  pingTimeout: Number(option("--ping-timeout", "20000")),
  destroyUpgrade: false,
});

io.on("connection", (socket) => {
  socket.emit("welcome", { query: socket.handshake.query, revision: socket.conn.protocol });
  socket.on("echo", (...values) => socket.emit("echo", ...values));
  // An emit with an acknowledgement: the answer carries the arguments back, with a marker.
  socket.on("ask", (...values) => {
    const answer = values.pop();
    if (typeof answer === "function") answer("answered", ...values);
  });
  // The server asks the client for an acknowledgement and reports what came back.
  socket.on("askme", (...values) => {
    socket.emit("question", ...values, (...reply) => socket.emit("replied", ...reply));
  });
  socket.on("kickme", () => socket.disconnect(true));
});

const raw = new WebSocketServer({ noServer: true, maxPayload: 8 << 20 });
server.on("upgrade", (request, socket, head) => {
  const url = new URL(request.url ?? "/", "http://peer");
  if (url.pathname !== "/raw") return;
  raw.handleUpgrade(request, socket, head, (connection) => {
    connection.on("message", (data, isBinary) => {
      const text = data.toString("utf8");
      if (text.startsWith("big:")) {
        connection.send("b".repeat(Number(text.slice(4))));
      } else if (text === "headers") {
        connection.send(JSON.stringify({ headers: request.headers, query: Object.fromEntries(url.searchParams) }));
      } else if (text === "close") {
        connection.close(4001, "asked to");
      } else {
        connection.send(data, { binary: isBinary });
      }
    });
  });
});

server.listen(0, "127.0.0.1", () => {
  const address = server.address();
  process.stdout.write(JSON.stringify({ port: typeof address === "object" && address ? address.port : 0 }) + "\n");
});
process.on("SIGTERM", () => process.exit(0));
// The test that started this peer holds its standard input: when the test goes, so does the peer.
process.stdin.on("end", () => process.exit(0));
process.stdin.resume();
