import zlib from "node:zlib";
import { gradientPng } from "../statics/pictures.js";

export const name = "bundles";

/** Where the client downloads its asset bundles from: bundles/<name>.vessa3d. */
export const BUNDLE_FOLDER = "bundles/";

const MAGIC = "VHAB";
const VERSION = 1;
const KIND = { material: 1, picture: 2, sound: 3, mesh: 4 };

/**
 * @typedef {{kind: "material", name: string, color: [number, number, number, number], transparent?: boolean}
 *   | {kind: "picture" | "sound", name: string, bytes: Buffer}
 *   | {kind: "mesh", name: string, vertices: Array<{position: number[], normal: number[], color: number}>, indices: number[]}} BundleAsset
 */

/**
 * The bytes of a bundle file: "VHAB", version and count (u16 each), the entries (kind u8, name length u8, name,
 * payload length u32, payload), then the CRC-32 of all that. Numbers are little-endian.
 * @param {BundleAsset[]} assets
 * @returns {Buffer}
 */
export function bundleBytes(assets) {
  const head = Buffer.alloc(8);
  head.write(MAGIC, 0, "latin1");
  head.writeUInt16LE(VERSION, 4);
  head.writeUInt16LE(assets.length, 6);
  /** @type {Buffer[]} */
  const parts = [head];
  for (const asset of assets) {
    const name = Buffer.from(asset.name, "utf8");
    if (name.length === 0 || name.length > 255) throw new Error(`a bundle asset's name must be 1-255 bytes`);
    const payload = payloadOf(asset);
    const entry = Buffer.alloc(2);
    entry.writeUInt8(KIND[asset.kind], 0);
    entry.writeUInt8(name.length, 1);
    const length = Buffer.alloc(4);
    length.writeUInt32LE(payload.length, 0);
    parts.push(entry, name, length, payload);
  }
  const body = Buffer.concat(parts);
  const crc = Buffer.alloc(4);
  crc.writeUInt32LE(zlib.crc32(body), 0);
  return Buffer.concat([body, crc]);
}

/** @param {BundleAsset} asset */
function payloadOf(asset) {
  switch (asset.kind) {
    case "material": {
      const payload = Buffer.alloc(17);
      asset.color.forEach((channel, index) => payload.writeFloatLE(channel, index * 4));
      payload.writeUInt8(asset.transparent ? 1 : 0, 16);
      return payload;
    }
    case "picture":
    case "sound":
      return asset.bytes;
    case "mesh": {
      const payload = Buffer.alloc(8 + asset.vertices.length * 28 + asset.indices.length * 4);
      let at = payload.writeUInt32LE(asset.vertices.length, 0);
      for (const vertex of asset.vertices) {
        for (const value of [...vertex.position, ...vertex.normal]) at = payload.writeFloatLE(value, at);
        at = payload.writeUInt32LE(vertex.color >>> 0, at);
      }
      at = payload.writeUInt32LE(asset.indices.length, at);
      for (const index of asset.indices) at = payload.writeUInt32LE(index, at);
      return payload;
    }
  }
}

/** A pennant: one triangle on a pole's top, facing both ways, gilt (RGBA8 as the client packs it: R lowest). */
function pennantMesh() {
  const gilt = 0xff3fc4f7;
  const up = [0, 0, 1];
  return {
    vertices: [
      { position: [0, 1, 0], normal: up, color: gilt },
      { position: [0, 0.6, 0], normal: up, color: gilt },
      { position: [0.7, 0.8, 0], normal: up, color: gilt },
    ],
    indices: [0, 1, 2, 0, 2, 1],
  };
}

/**
 * A short square-wave chime as a 16-bit mono WAV, so that the sound kind has a sample.
 * @param {number} hz
 */
function chimeWav(hz) {
  const rate = 22050;
  const samples = Math.floor(rate * 0.2);
  const wav = Buffer.alloc(44 + samples * 2);
  wav.write("RIFF", 0, "latin1");
  wav.writeUInt32LE(36 + samples * 2, 4);
  wav.write("WAVEfmt ", 8, "latin1");
  wav.writeUInt32LE(16, 16);
  wav.writeUInt16LE(1, 20);
  wav.writeUInt16LE(1, 22);
  wav.writeUInt32LE(rate, 24);
  wav.writeUInt32LE(rate * 2, 28);
  wav.writeUInt16LE(2, 32);
  wav.writeUInt16LE(16, 34);
  wav.write("data", 36, "latin1");
  wav.writeUInt32LE(samples * 2, 40);
  for (let i = 0; i < samples; ++i) {
    const fade = 1 - i / samples;
    const level = Math.sin((2 * Math.PI * hz * i) / rate) >= 0 ? 1 : -1;
    wav.writeInt16LE(Math.round(level * fade * 6000), 44 + i * 2);
  }
  return wav;
}

/**
 * The sample bundles, in the order the client's chain fetches them. "kingdomsmoke" holds the map smoke's
 * "smokelight"; "citywall" holds a material named as its bundle, a warm evening stone that the town wall takes; "festival" is
 * only fetched into the cache, and holds a picture, a sound and a mesh template.
 * @returns {Record<string, BundleAsset[]>}
 */
export function sampleBundles() {
  return {
    kingdomsmoke: [{ kind: "material", name: "smokelight", color: [0.96, 0.94, 0.9, 0.9], transparent: true }],
    citywall: [{ kind: "material", name: "citywall", color: [1, 0.86, 0.62, 1] }],
    festival: [
      { kind: "picture", name: "festival_banner", bytes: gradientPng(32, 16, 0xf7c43f, 0x86602a, 0xbc3c34) },
      { kind: "sound", name: "festival_chime", bytes: chimeWav(660) },
      { kind: "mesh", name: "festival_pennant", ...pennantMesh() },
    ],
  };
}

/**
 * The asset bundles, served as plain static files (no token: the client fetches them as the gameplay scene
 * starts). The request log counts each download, which is how a test sees that a cached bundle is not fetched
 * again.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ files }) {
  for (const [bundle, assets] of Object.entries(sampleBundles())) {
    files.put(`${BUNDLE_FOLDER}${bundle}.vessa3d`, () => bundleBytes(assets));
  }
}
