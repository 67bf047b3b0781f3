#pragma once
// A bookmark as the server keeps it, per player and kingdom, and the answers of its list and its add.

#include <cstdint>
#include <string>
#include <vector>

#include "core/frame/base_json_convertor_class.h"
#include "engine/json/json_fields.h"

namespace world {

struct BookMarkDataUnit {
    std::string _id;
    std::string user_id;
    std::string kingdom_id;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::string name;
    std::string createdAt;
    std::string updatedAt;
};
VH_JSON_FIELDS(BookMarkDataUnit, _id, user_id, kingdom_id, x, y, name, createdAt, updatedAt)

struct BookMarkData : core::BaseJsonConvertorClass<BookMarkData> {
    bool success = false;
    std::string message;
    std::vector<BookMarkDataUnit> data;
};
VH_JSON_FIELDS(BookMarkData, success, message, data)

using BookMarkLocationPostResponseUnit = BookMarkDataUnit;

struct BookMarkLocationPostResponse : core::BaseJsonConvertorClass<BookMarkLocationPostResponse> {
    bool success = false;
    std::string message;
    BookMarkLocationPostResponseUnit data;
};
VH_JSON_FIELDS(BookMarkLocationPostResponse, success, message, data)

}  // namespace world
