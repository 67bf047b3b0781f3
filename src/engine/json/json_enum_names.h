#pragma once
// An enumeration's values by the names they travel under, for the places that match a server's text against them
// (a building's name, a lesson's title, an item's kind). The names are those of the enumeration's field table.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/json/json_fields.h"

namespace engine {

// The name of a value, or empty when the table has none for it.
template <class E>
std::string_view NameOf(E value) {
    const JsonEnumInfo& info = VhJsonEnumOf(static_cast<const E*>(nullptr));
    for (std::size_t i = 0; i < info.count; ++i) {
        if (info.names[i].value == static_cast<std::int64_t>(value)) return info.names[i].name;
    }
    return {};
}

// The value whose name is exactly the text (letter case counts), or none.
template <class E>
std::optional<E> ValueOfName(std::string_view name) {
    const JsonEnumInfo& info = VhJsonEnumOf(static_cast<const E*>(nullptr));
    for (std::size_t i = 0; i < info.count; ++i) {
        if (info.names[i].name == name) return static_cast<E>(info.names[i].value);
    }
    return std::nullopt;
}

// How many names the enumeration has.
template <class E>
std::size_t NameCount() {
    return VhJsonEnumOf(static_cast<const E*>(nullptr)).count;
}

}  // namespace engine
