/*
 * Keeps one text per key in a file of its own under the data folder, wrapped and unwrapped by the
 * saved text format. Each operation derives its path from the key through PathOf, logs it, and
 * reports failure by its result and the error log. The data folder is one setting shared by the
 * whole program and must be set before the first read or write, since every path starts from it.
 */
#include "core/data/json_saver.h"

#include <algorithm>

#include "core/data/saved_text_format.h"
#include "engine/base/log.h"
#include "platform/storage/files.h"

namespace core {
namespace {

std::filesystem::path& DataPath() {
    static std::filesystem::path folder;
    return folder;
}

// The path as the error lines give it, with backslashes.
std::string Backslashed(const std::filesystem::path& path) {
    std::string text = path.string();
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

}  // namespace

void JSONSaver::SetPersistentDataPath(std::filesystem::path folder) { DataPath() = std::move(folder); }

const std::filesystem::path& JSONSaver::PersistentDataPath() { return DataPath(); }

std::filesystem::path JSONSaver::PathOf(EnumData::DataSavers dataSavers) {
    // The key gearstat gives "<data folder>/data/gearstat.json".
    return DataPath() / folderName / (std::string(EnumData::NameOf(dataSavers)) + ".json");
}

std::string JSONSaver::ReadDataFromSpecificFile(EnumData::DataSavers dataSavers) {
    const std::filesystem::path path = PathOf(dataSavers);
    engine::Log("[READING] Persistent Data Path: {}", path.string());
    // A missing file is an ordinary case and ends here without an error line, unlike one that
    // can't be read or decoded.
    if (!platform::Exists(path)) return {};
    platform::FileContent content = platform::ReadFile(path);
    std::string why;
    std::optional<std::string> text;
    if (content.status) {
        text = DecodeSavedText(content.bytes, &why);
    } else {
        why = content.status.message;
    }
    // Both kinds of failure meet here, with `why` filled either by the file system or by the
    // decoder. A stored empty text is returned as empty too, so callers can't tell it from a
    // missing file.
    if (!text) {
        engine::LogError("Failed to deserialize (READ). Reason: {}", why);
        engine::LogError("FAILED To READ DATA from: {}", Backslashed(path));
        return {};
    }
    return std::move(*text);
}

bool JSONSaver::WriteDataToSpecificFile(std::string_view jsonString, EnumData::DataSavers dataSavers) {
    const std::filesystem::path path = PathOf(dataSavers);
    platform::FileStatus status = platform::CreateFolders(path.parent_path());
    engine::Log("[WRITING] Persistent Data Path: {}", path.string());
    // Tried only if the folder exists or could be made; otherwise the folder's own failure is the
    // reason logged below.
    if (status) status = platform::WriteFileAtomically(path, EncodeSavedText(jsonString));
    if (!status) {
        engine::LogError("Failed to serialize (WRITE). Reason: {}", status.message);
        engine::LogError("FAILED To SAVE DATA to: {}", Backslashed(path));
        return false;
    }
    return true;
}

bool JSONSaver::DeleteSpacificFile(EnumData::DataSavers dataSavers) {
    const std::filesystem::path path = PathOf(dataSavers);
    engine::Log("[DELETING] Persistent Data Path: {}", path.string());
    if (!platform::Exists(path)) return true;
    const platform::FileStatus status = platform::RemoveFile(path);
    if (!status) {
        engine::LogError("Failed (DELETE). Reason: {}", status.message);
        engine::LogError("FAILED To DELETE at: {}", Backslashed(path));
        return false;
    }
    return true;
}

}  // namespace core
