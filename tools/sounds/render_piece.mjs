// Renders one piece of music off the main thread, for make_sounds.mjs.
import { parentPort, workerData } from "node:worker_threads";
import { renderPiece } from "./compose.mjs";
import { PIECES } from "./pieces.mjs";

parentPort.postMessage(renderPiece({ name: workerData, ...PIECES[workerData] }));
