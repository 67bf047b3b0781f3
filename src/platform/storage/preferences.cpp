/*
 * Keeps the values in a map of variants, filled once from a TOML file and written back whole. The
 * typed getters go through Find and the typed setters through Set, so the rules on kinds and on
 * what counts as a change each sit in one place. `changed_` links the edits to Save: without an
 * edit the file is not touched.
 */
#include "platform/storage/preferences.h"

#include <toml++/toml.h>

#include <cstdio>
#include <sstream>
#include <utility>

namespace platform {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

// A destructor can't return the status, so a failed last save is only printed.
Preferences::~Preferences() {
    const FileStatus status = Save();
    if (!status) std::fprintf(stderr, "error: preferences not saved: %s\n", status.message.c_str());
}

void Preferences::Load() {
    const FileContent content = ReadFile(file_, 1u << 20);
    // No file yet is the normal first start and is not logged.
    if (content.status.error == FileError::NotFound) return;
    if (!content.status) {
        std::fprintf(stderr, "error: preferences start empty: %s\n", content.status.message.c_str());
        return;
    }
    try {
        const toml::table table = toml::parse(content.bytes, file_.string());
        // Only top-level integers, floats and strings are taken over. Other entries, such as
        // booleans or tables, are skipped and so are missing from the file after the next save.
        for (const auto& [key, node] : table) {
            if (const auto* number = node.as_integer()) {
                values_.emplace(std::string(key.str()), number->get());
            } else if (const auto* real = node.as_floating_point()) {
                values_.emplace(std::string(key.str()), real->get());
            } else if (const auto* text = node.as_string()) {
                values_.emplace(std::string(key.str()), text->get());
            }
        }
    } catch (const toml::parse_error& error) {
        // `changed_` stays false here, so the unparsed file is left as it is until a preference is
        // changed and saved.
        std::fprintf(stderr, "error: preferences start empty: %s does not parse: %s\n", file_.c_str(),
                     std::string(error.description()).c_str());
        values_.clear();
    }
}

// Gives null both for a missing key and for a value of another kind. The pointer leads into the
// map and holds only until that entry is changed or removed.
template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

std::int64_t Preferences::GetInt(std::string_view key, std::int64_t fallback) const {
    const std::int64_t* value = Find<std::int64_t>(key);
    return value != nullptr ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    // A whole number is not converted: with `volume = 1` in the file the fallback is returned,
    // with `volume = 1.0` the value.
    const double* value = Find<double>(key);
    return value != nullptr ? static_cast<float>(*value) : fallback;
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
}

bool Preferences::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::Set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    // Setting an equal value costs no write. The kind counts too: the integer 1 replaced by the
    // float 1.0 is a change.
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

void Preferences::SetInt(std::string_view key, std::int64_t value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, static_cast<double>(value)); }
void Preferences::SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::Remove(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    changed_ = true;
}

void Preferences::Clear() {
    if (values_.empty()) return;
    values_.clear();
    changed_ = true;
}

FileStatus Preferences::Save() {
    if (!changed_) return {};
    toml::table table;
    for (const auto& [key, value] : values_) {
        std::visit([&table, &key](const auto& item) { table.insert(key, item); }, value);
    }
    std::ostringstream text;
    text << table << '\n';
    FileStatus status = WriteFileAtomically(file_, text.str());
    // After a failure the mark stays, so the next Save or the destructor tries again.
    if (status) changed_ = false;
    return status;
}

}  // namespace platform
