#pragma once
// The base of the answer and static-table records: `parse` gives a new record filled from a JSON text, the
// fields that the text lacks keeping their defaults. A text that is not JSON gives a fresh record (logged).
//
//   struct OwnAlliance : core::BaseJsonConvertorClass<OwnAlliance> { ... };
//   VH_JSON_FIELDS(OwnAlliance, ...)
//   OwnAlliance mine = OwnAlliance::parse(answerText);

#include <string_view>

#include "engine/base/log.h"
#include "engine/json/json_io.h"

namespace core {

template <class T>
struct BaseJsonConvertorClass {
    static T parse(std::string_view json) {
        engine::JsonResult result;
        T record = engine::ParseJson<T>(json, &result);
        if (!result) engine::LogWarning("json: a {} could not be read: {}", JsonNameOf(), result.error);
        return record;
    }

private:
    static std::string_view JsonNameOf() { return engine::JsonTypeOf<T>().record->name; }
};

}  // namespace core
