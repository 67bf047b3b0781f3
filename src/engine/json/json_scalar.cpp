/*
 * Fills one field from one JSON scalar, picking the conversion by the field's kind.
 * StoreJsonScalar dispatches to small converters that give an optional, and the target is written
 * once the converted value is known to fit. An optional field recurses into its element, and a Raw
 * field takes the text that the caller's function makes. Numbers, texts and flags cross over where
 * the value allows it, so "12" can fill an integer and 12 a string.
 */
#include "engine/json/json_scalar.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/json/json_number_text.h"

namespace engine::detail {
namespace {

using Kind = JsonScalar::Kind;

std::optional<std::int64_t> ToInteger(const JsonScalar& value) {
    switch (value.kind) {
        case Kind::Int64:
            return value.integer;
        case Kind::Uint64:
            // An unsigned value past the signed maximum has no int64 form; the break leads to the
            // nullopt at the end.
            if (value.unsignedInteger > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) break;
            return static_cast<std::int64_t>(value.unsignedInteger);
        case Kind::Double:
            return IntegerOfDouble(value.real);
        case Kind::Text:
            return IntegerOfText(value.text);
        // A flag doesn't become a number, although ToBool takes the numbers 0 and 1 as flags.
        case Kind::Bool:
            break;
    }
    return std::nullopt;
}

std::optional<double> ToDouble(const JsonScalar& value) {
    switch (value.kind) {
        case Kind::Int64:
            return static_cast<double>(value.integer);
        case Kind::Uint64:
            return static_cast<double>(value.unsignedInteger);
        case Kind::Double:
            return value.real;
        case Kind::Text:
            return DoubleOfText(value.text);
        case Kind::Bool:
            break;
    }
    return std::nullopt;
}

std::optional<bool> ToBool(const JsonScalar& value) {
    if (value.kind == Kind::Bool) return value.flag;
    if (value.kind == Kind::Text) {
        if (value.text == "true") return true;
        if (value.text == "false") return false;
        return std::nullopt;
    }
    std::optional<std::int64_t> number = ToInteger(value);
    if (number && (*number == 0 || *number == 1)) return *number == 1;
    return std::nullopt;
}

void ToText(const JsonScalar& value, std::string& target) {
    switch (value.kind) {
        case Kind::Text:
            target.assign(value.text);
            break;
        case Kind::Int64:
            target = fmt::format("{}", value.integer);
            break;
        case Kind::Uint64:
            target = fmt::format("{}", value.unsignedInteger);
            break;
        case Kind::Double:
            target = TextOfDouble(value.real);
            break;
        case Kind::Bool:
            target = value.flag ? "true" : "false";
            break;
    }
}

// Names are tried before numbers. A text that matches no name can still be a number: "2" gives 2
// if the enum lists that value.
std::optional<std::int64_t> ToEnum(const JsonEnumInfo& names, const JsonScalar& value) {
    if (value.kind == Kind::Text) {
        for (std::size_t i = 0; i < names.count; ++i) {
            if (names.names[i].name == value.text) return names.names[i].value;
        }
    }
    // A number counts only when it is listed, so an enum field doesn't receive a value without a
    // name.
    if (std::optional<std::int64_t> number = ToInteger(value)) {
        for (std::size_t i = 0; i < names.count; ++i) {
            if (names.names[i].value == *number) return number;
        }
    }
    return std::nullopt;
}

// The range is checked in 64 bits before narrowing: 3000000000 is refused for an int32 instead of
// wrapping.
template <class Number>
bool StoreInteger(const JsonScalar& value, void* target) {
    std::optional<std::int64_t> number = ToInteger(value);
    if (!number || *number < std::numeric_limits<Number>::min() || *number > std::numeric_limits<Number>::max()) {
        return false;
    }
    *static_cast<Number*>(target) = static_cast<Number>(*number);
    return true;
}

// Finiteness is tested after narrowing, because 1e300 is a finite double but not a finite float.
template <class Number>
bool StoreFloating(const JsonScalar& value, void* target) {
    std::optional<double> number = ToDouble(value);
    if (!number || !std::isfinite(static_cast<Number>(*number))) return false;
    *static_cast<Number*>(target) = static_cast<Number>(*number);
    return true;
}

}  // namespace

// `target` must point to an object of exactly the type that `type` describes, since the casts
// below check nothing.
bool StoreJsonScalar(const JsonTypeInfo& type, void* target, const JsonScalar& value, JsonScalarText rawText) {
    switch (type.kind) {
        case JsonKind::Bool: {
            std::optional<bool> flag = ToBool(value);
            if (flag) *static_cast<bool*>(target) = *flag;
            return flag.has_value();
        }
        case JsonKind::Int32:
            return StoreInteger<std::int32_t>(value, target);
        case JsonKind::Int64:
            return StoreInteger<std::int64_t>(value, target);
        case JsonKind::Float:
            return StoreFloating<float>(value, target);
        case JsonKind::Double:
            return StoreFloating<double>(value, target);
        case JsonKind::String:
            ToText(value, *static_cast<std::string*>(target));
            return true;
        case JsonKind::Enum: {
            std::optional<std::int64_t> number = ToEnum(*type.enumeration, value);
            if (number) type.enumSet(target, *number);
            return number.has_value();
        }
        case JsonKind::Raw:
            static_cast<RawJson*>(target)->text = rawText(value);
            return true;
        case JsonKind::Optional: {
            // This has to be asked before engage, which would hide the answer. An optional that
            // was empty is emptied again when its element refuses the value.
            const bool had = type.engaged(target);
            if (StoreJsonScalar(type.element(), type.engage(target), value, rawText)) return true;
            if (!had) type.disengage(target);
            return false;
        }
        // No scalar can fill a record, a list or a map.
        case JsonKind::Record:
        case JsonKind::List:
        case JsonKind::Map:
            break;
    }
    return false;
}

std::string_view JsonScalarKindName(const JsonScalar& value) {
    switch (value.kind) {
        case Kind::Bool:
            return "true or false";
        case Kind::Text:
            return "text";
        default:
            return "number";
    }
}

}  // namespace engine::detail
