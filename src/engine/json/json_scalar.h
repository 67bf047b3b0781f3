#pragma once
// One JSON scalar (true/false, a number or a text) and how it fills a field of any kind, shared by the reader's
// passes. The conversions never fail half-way: a value that cannot fill its field leaves it as it was.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/json_fields.h"

namespace engine::detail {

struct JsonScalar {
    enum class Kind : std::uint8_t { Bool, Int64, Uint64, Double, Text };
    Kind kind = Kind::Bool;
    bool flag = false;
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
    double real = 0.0;
    std::string_view text;  // of a Text; it lives only as long as the event that gives it
};

// The scalar as JSON text, for a RawJson field.
using JsonScalarText = std::string (*)(const JsonScalar& value);

// Stores the scalar into `target` of `type`, through optionals; false, with `target` as it was, when it cannot.
bool StoreJsonScalar(const JsonTypeInfo& type, void* target, const JsonScalar& value, JsonScalarText rawText);

// What the text gave, in words, for the log.
std::string_view JsonScalarKindName(const JsonScalar& value);

}  // namespace engine::detail
