/**
 * The one kingdom of this server and the bounds of its map. Cells run from 0 to the last index on both axes; the
 * map's big-areas answer and every castle position keep inside them.
 */
export const KINGDOM = /** @type {const} */ ({
  id: "k1",
  name: "Varnholt",
  minX: 0,
  minY: 0,
  maxX: 499,
  maxY: 499,
});

/**
 * @param {unknown} x
 * @param {unknown} y
 */
export function onMap(x, y) {
  return (
    Number.isInteger(x) &&
    Number.isInteger(y) &&
    Number(x) >= KINGDOM.minX &&
    Number(x) <= KINGDOM.maxX &&
    Number(y) >= KINGDOM.minY &&
    Number(y) <= KINGDOM.maxY
  );
}
