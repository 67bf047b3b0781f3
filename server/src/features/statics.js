import { CREATED, rowId } from "../statics/common.js";
import { STATS_FOLDER, TABLES } from "../statics/index.js";
import { PACK_PICTURE_FOLDER, packPictures } from "../statics/pictures.js";
import { packTable } from "../statics/shop.js";

export const name = "statics";

/**
 * The static tables, their version list and the pictures of the pack cards. "api/getVarnholtStatVersion" needs no token: the client asks for it
 * before anyone has signed in. A version rises only through /control/, which is how a test makes a client fetch
 * a table again; the tables themselves never change between runs.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, state, files, control }) {
  /** @type {{versions: Record<string, number>}} */
  const saved = state.slice("statics", () => ({
    versions: Object.fromEntries(TABLES.map((table) => [table.filename, 1])),
  }));
  for (const table of TABLES) {
    saved.versions[table.filename] ??= 1;
    files.put(`${STATS_FOLDER}${table.filename}`, table.make);
  }
  for (const [file, png] of packPictures(packTable().data.length)) files.put(`${PACK_PICTURE_FOLDER}${file}`, png);

  const versionList = () =>
    TABLES.map((table, index) => ({
      version: saved.versions[table.filename],
      Created_date: CREATED,
      _id: rowId("version", index + 1),
      filename: table.filename,
      __v: 0,
    }));

  app.get("/api/getVarnholtStatVersion", (req, res) => {
    res.json({ success: true, message: "", data: versionList() });
  });

  control?.post("/version", (req, res) => {
    const { filename, version } = req.body ?? {};
    if (typeof filename !== "string" || !(filename in saved.versions)) {
      res.status(404).json({ success: false, message: `no table "${String(filename)}"` });
      return;
    }
    const current = saved.versions[filename];
    if (version !== undefined && !(Number.isInteger(version) && version > current && version < 2 ** 31)) {
      res.status(400).json({ success: false, message: `version must be a whole number above ${current}` });
      return;
    }
    saved.versions[filename] = version ?? current + 1;
    state.changed();
    res.json({ success: true, message: "", data: versionList() });
  });
}
