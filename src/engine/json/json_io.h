#pragma once
// Reading JSON text into records and writing records as JSON text, through their field tables.
//
//   TroopData troop = engine::ParseJson<TroopData>(text);      // a fresh record
//   engine::JsonResult result = engine::ReadJson(text, troop);  // fills an existing one
//   std::string text = engine::WriteJson(troop);
//
// Reading keeps what the text doesn't say: an absent key, a null or an unusable value leaves the field as it
// was, and unknown keys are skipped. A number fills a text field and a text that holds a number fills a number
// field. A list or map that the text holds replaces the one in the record; a nested record is filled in place.
// Text that doesn't parse, is too deep or too large, or whose root is not what the target needs (an object for
// a record, an array for a list) changes nothing and gives an error.
//
// Writing keeps the fields' order, writes an optional only when it holds a value and writes 64-bit integers
// exactly.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/json_fields.h"

namespace engine {

// Nesting and size limits of the reader.
inline constexpr std::size_t kJsonMaxDepth = 64;
inline constexpr std::size_t kJsonMaxTextBytes = 64u << 20;

struct JsonResult {
    bool ok = true;
    std::string error;         // why the text was refused, when !ok
    std::int64_t skipped = 0;  // values that were there but could not fill their field
    explicit operator bool() const { return ok; }
};

// The two fields that every answer of the game server carries.
struct JsonEnvelope {
    bool success = false;
    std::string message;
};
VH_JSON_FIELDS(JsonEnvelope, success, message)

namespace detail {
class JsonTape;
JsonResult ReadJsonInto(std::string_view text, const JsonTypeInfo& type, void* target);
std::string WriteJsonOf(const JsonTypeInfo& type, const void* value);
bool IsJsonText(std::string_view text);
// Fills `target` from the value whose first token is `first` on a tape already cut (json_tape.h).
JsonResult ReadJsonTokens(const JsonTape& tape, std::size_t first, const JsonTypeInfo& type, void* target);
}  // namespace detail

// Fills `target` (a record, a list, a map or a single value) from the text.
template <class T>
JsonResult ReadJson(std::string_view text, T& target) {
    return detail::ReadJsonInto(text, JsonTypeOf<T>(), &target);
}

// A fresh value filled from the text; on an error, the fresh value as it was made.
template <class T>
T ParseJson(std::string_view text, JsonResult* result = nullptr) {
    T value{};
    JsonResult outcome = ReadJson(text, value);
    if (result != nullptr) *result = std::move(outcome);
    return value;
}

template <class T>
std::string WriteJson(const T& value) {
    return detail::WriteJsonOf(JsonTypeOf<T>(), &value);
}

// Reads only the top-level `success` and `message` of an answer, without building the rest. The whole text is
// still checked: text that doesn't parse, or whose root is not an object, leaves `envelope` alone.
JsonResult ReadJsonEnvelope(std::string_view text, JsonEnvelope& envelope);

}  // namespace engine
