#pragma once
// The player's local preferences (volumes, sound switches, graphics quality): whole numbers, floats and texts
// by key, each read with a default.
//
// They live in one small file of the data folder, read when the object is made. A change is kept in memory
// until Save(), which replaces the file by write-and-rename; the destructor saves what is still unsaved. A file
// that can't be read or parsed is logged and the preferences start empty.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/files.h"

namespace platform {

class Preferences {
public:
    static constexpr std::string_view kFileName = "preferences.toml";

    explicit Preferences(std::filesystem::path file);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // A key that holds another kind of value reads as the default.
    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;
    bool Has(std::string_view key) const;

    void SetInt(std::string_view key, std::int64_t value);
    void SetFloat(std::string_view key, float value);
    void SetText(std::string_view key, std::string_view value);
    void Remove(std::string_view key);
    void Clear();

    // Writes the file if anything changed since the last save.
    FileStatus Save();
    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<std::int64_t, double, std::string>;
    void Load();
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
};

}  // namespace platform
