#!/usr/bin/env node
// Holds src/ to its layers: a folder includes only itself and the folders above it, the features are peers
// that never include one another's *_layout files, and the system libraries stay in platform/.
import { readFileSync, readdirSync, statSync } from "node:fs";
import { join, relative, sep } from "node:path";

const root = new URL("..", import.meta.url).pathname;
const order = ["platform", "engine", "art", "ui", "core", "features", "app"];
const features = ["progression", "city", "army", "world", "marches", "alliance", "messaging"];
const layerOf = (folder) => (features.includes(folder) ? "features" : folder);
// Headers that only platform/ may include (the one JSON file of engine/ has its own rule below).
const platformOnly = [/^SDL/, /^GLES/, /^EGL/, /^GL\//, /^curl\//, /^boost\/(beast|asio)/, /^libsecret/, /^openssl\//,
  /^ft2build/, /^freetype\//, /^hb/, /^harfbuzz\//];
const jsonFile = "engine/json/json_io.cpp";

function* sources(dir) {
  for (const name of readdirSync(dir)) {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) yield* sources(path);
    else if (/\.(h|cpp)$/.test(name)) yield path;
  }
}

const problems = [];
for (const file of sources(join(root, "src"))) {
  const rel = relative(join(root, "src"), file).split(sep).join("/");
  const folder = rel.split("/")[0];
  const layer = layerOf(folder);
  const lines = readFileSync(file, "utf8").split("\n");
  lines.forEach((line, index) => {
    const match = /^\s*#\s*include\s*[<"]([^>"]+)[>"]/.exec(line);
    if (!match) return;
    const target = match[1];
    const where = `src/${rel}:${index + 1}`;
    const targetFolder = target.split("/")[0];
    if (order.includes(layerOf(targetFolder)) && target.includes("/")) {
      const targetLayer = layerOf(targetFolder);
      if (order.indexOf(targetLayer) > order.indexOf(layer)) {
        problems.push(`${where}: ${folder}/ may not include ${target} (${targetLayer} stands below ${layer})`);
      }
      if (layer === "features" && targetLayer === "features" && targetFolder !== folder && /_layout\.(h|cpp)$/.test(target)) {
        problems.push(`${where}: a feature may not include another feature's layout file ${target}`);
      }
    }
    if (folder !== "platform" && platformOnly.some((pattern) => pattern.test(target))) {
      problems.push(`${where}: ${target} belongs behind platform/`);
    }
    if (/^boost\/json/.test(target) && rel !== jsonFile) {
      problems.push(`${where}: only ${jsonFile} includes the JSON library`);
    }
  });
}

if (problems.length) {
  console.error(problems.join("\n"));
  console.error(`layers: ${problems.length} include(s) break the layering`);
  process.exit(1);
}
console.log("layers: every include keeps to its layer");
