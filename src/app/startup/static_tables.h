#pragma once
// The nine static tables in download order, each with the names the game gives its downloader, reader, handler,
// flags and bar line. The feature that owns a table gives its reader when it lands; until then a table is kept
// as its rows' raw text, so that its file and version stay right.

namespace app {

void RegisterStaticTables();

}  // namespace app
