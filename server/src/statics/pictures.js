import zlib from "node:zlib";

/** Where the client downloads the pack pictures from. */
export const PACK_PICTURE_FOLDER = "vh_live/vh_images/packageimages/";

/** Two colours a picture runs between, top to bottom: royal blue, war red, gilt, civic teal. */
const SCHEMES = [
  [0x3569be, 0x1a2440],
  [0xbc3c34, 0x32446a],
  [0xf7c43f, 0x86602a],
  [0x2e9e98, 0x101728],
];

/**
 * The banner and background of each pack card: a gradient in the card's colours with brass bands, drawn here so
 * that no picture file need be kept in the repository.
 * @param {number} packs how many cards
 * @returns {Array<[string, Buffer]>} file names and PNG bytes
 */
export function packPictures(packs) {
  /** @type {Array<[string, Buffer]>} */
  const files = [];
  for (let index = 0; index < packs; ++index) {
    const [top, bottom] = SCHEMES[index % SCHEMES.length];
    files.push([`pack_banner_${index + 1}.png`, gradientPng(480, 160, top, bottom, 0xc9a050)]);
    files.push([`pack_background_${index + 1}.png`, gradientPng(360, 540, bottom, top, 0x86602a)]);
  }
  return files;
}

/**
 * An RGB PNG of a vertical gradient with a band of the third colour near its top and bottom edges.
 * @param {number} width
 * @param {number} height
 * @param {number} top 0xRRGGBB
 * @param {number} bottom
 * @param {number} band
 */
export function gradientPng(width, height, top, bottom, band) {
  const rows = Buffer.alloc((width * 3 + 1) * height);
  for (let y = 0; y < height; ++y) {
    const t = height === 1 ? 0 : y / (height - 1);
    const edge = Math.min(y, height - 1 - y);
    const colour = edge >= Math.floor(height / 20) && edge < Math.floor(height / 20) + 3 ? band : mix(top, bottom, t);
    const start = y * (width * 3 + 1);
    rows[start] = 0;
    for (let x = 0; x < width; ++x) {
      rows[start + 1 + x * 3] = (colour >> 16) & 0xff;
      rows[start + 2 + x * 3] = (colour >> 8) & 0xff;
      rows[start + 3 + x * 3] = colour & 0xff;
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8; // bits per channel
  header[9] = 2; // RGB
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", zlib.deflateSync(rows)),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

/** @param {number} a @param {number} b @param {number} t */
function mix(a, b, t) {
  let out = 0;
  for (const shift of [16, 8, 0]) {
    const value = Math.round(((a >> shift) & 0xff) * (1 - t) + ((b >> shift) & 0xff) * t);
    out |= value << shift;
  }
  return out;
}

/** @param {string} type @param {Buffer} data */
function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length, 0);
  const body = Buffer.concat([Buffer.from(type, "ascii"), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body), 0);
  return Buffer.concat([length, body, crc]);
}

/** @type {Uint32Array | undefined} */
let crcTable;

/** @param {Buffer} bytes */
function crc32(bytes) {
  crcTable ??= Uint32Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  let crc = 0xffffffff;
  for (const byte of bytes) crc = crcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}
