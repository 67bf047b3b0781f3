#pragma once
// The local text store: one file per key, "<data folder>/data/<key name>.json", each holding one text in the
// stored form of saved_text_format.h. Writes replace the file whole or not at all.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/data/data_savers.h"

namespace core {

struct JSONSaver {
    static constexpr std::string_view folderName = "data";

    // The application's persistent data folder; set once when the client starts.
    static void SetPersistentDataPath(std::filesystem::path folder);
    static const std::filesystem::path& PersistentDataPath();
    static std::filesystem::path PathOf(EnumData::DataSavers dataSavers);

    // The stored text, or the empty text when the file is missing or not of the stored form.
    static std::string ReadDataFromSpecificFile(EnumData::DataSavers dataSavers);
    // False (logged) when the file could not be written; the old file then stays as it was.
    static bool WriteDataToSpecificFile(std::string_view jsonString, EnumData::DataSavers dataSavers);
    // False (logged) when the file could not be removed; a missing file counts as removed.
    static bool DeleteSpacificFile(EnumData::DataSavers dataSavers);
};

}  // namespace core
