/*
 * Finds a key's name by scanning the enum's name table for its value; a value not listed gives
 * "unknown".
 */
#include "core/data/data_savers.h"

namespace EnumData {

std::string_view NameOf(DataSavers key) {
    const auto& names = VhJsonEnumOf(static_cast<const DataSavers*>(nullptr));
    for (std::size_t i = 0; i < names.count; ++i) {
        if (names.names[i].value == static_cast<std::int64_t>(key)) return names.names[i].name;
    }
    return "unknown";
}

}  // namespace EnumData
