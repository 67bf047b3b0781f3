#pragma once
// The nine static tables in download order, each with the names the game gives its downloader, reader, handler,
// flags and bar line, and the reader of the feature that owns it.

namespace app {

void RegisterStaticTables();

}  // namespace app
