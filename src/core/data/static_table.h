#pragma once
// One of the nine static tables as the loading phase handles it: where it comes from, where it is kept, what the
// download bar says while it comes, and how its text becomes the feature's records. The feature that owns the
// table gives the reader; the given names of its downloader, reader, handler and flags are the row's labels.

#include <functional>
#include <string_view>

#include "core/data/data_savers.h"

namespace core {

struct StaticTable {
    EnumData::DataSavers key;
    std::string_view fileName;      // remote and local: "gearstat.json"
    std::string_view status;        // the download bar's line: "Downloading Gear Statics"
    std::string_view tableField;    // the table's name in the game: "allHeroGearStatsData"
    std::string_view downloader;    // "GetGearStatsDataFromMainServer"
    std::string_view localReader;   // "GetGearFromLocalData"
    std::string_view handler;       // "HeroGearStatsResponse"
    std::string_view doneFlag;      // "gearStatsDataGetsetDone"
    std::string_view updateFlag;    // "updateGearsData"
    std::string_view downloadTask;  // "DownloadGearStats"; its frame task adds "Cor"
    // Reads the text into the feature's table, replacing it; false (and the table kept) when the text is not
    // such a table.
    std::function<bool(std::string_view text)> parse;
};

}  // namespace core
