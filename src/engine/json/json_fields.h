#pragma once
// Field tables: how a plain struct tells the one JSON reader and writer what it holds.
//
//   struct CostData { std::string resource; std::int64_t amount = 0; };
//   VH_JSON_FIELDS(CostData, resource, amount)
//   struct TroopData { std::string name; std::vector<CostData> costs; std::optional<HelpData> help; TroopTier tier{};
//   }; VH_JSON_FIELDS(TroopData, name, costs, help, tier, (statsId, "troop-stats-id")) VH_JSON_ENUM(TroopTier, Recruit,
//   Veteran, Elite)
//
// A member's key is its own name; write (member, "key") where the wire's key is not a C++ identifier. Put the
// macro after the struct, in the same namespace, so that the reader finds the table by argument lookup. An enum
// travels as the name of its value, so its names are spelt as the server spells them.
//
// Kinds: bool, std::int32_t, std::int64_t, float, double, std::string, enums with a name table, records,
// std::vector and std::optional of any kind, tsl::ordered_map from text to any kind (walked in insertion order),
// and RawJson for the few places where the type really varies.

#include <tsl/ordered_map.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/json_macros.h"

namespace engine {

// A value kept as its JSON text, for a field whose type varies from answer to answer.
struct RawJson {
    std::string text;  // empty: no value (written as null)
    friend bool operator==(const RawJson&, const RawJson&) = default;
};

template <class Value>
using OrderedMap = tsl::ordered_map<std::string, Value>;

enum class JsonKind : std::uint8_t {
    Bool,
    Int32,
    Int64,
    Float,
    Double,
    String,
    Enum,
    Record,
    List,
    Optional,
    Map,
    Raw
};

struct JsonTypeInfo;

// One field of a record. Reading a record touches every field, so the member is found by its offset and the
// type's description by a pointer kept after the first look, rather than by calls through pointers.
struct JsonFieldInfo {
    std::string_view key;
    std::size_t offset = 0;                       // of the member within its record
    const JsonTypeInfo& (*describe)() = nullptr;  // the member's type
    mutable std::atomic<const JsonTypeInfo*> described{nullptr};

    void* MemberOf(void* record) const { return static_cast<char*>(record) + offset; }
    const void* MemberOf(const void* record) const { return static_cast<const char*>(record) + offset; }
    const JsonTypeInfo& Type() const {
        const JsonTypeInfo* type = described.load(std::memory_order_relaxed);
        if (type == nullptr) {
            type = &describe();
            described.store(type, std::memory_order_relaxed);
        }
        return *type;
    }
};

struct JsonRecordInfo {
    std::string_view name;
    const JsonFieldInfo* fields;
    std::size_t count;
};

struct JsonEnumName {
    std::string_view name;
    std::int64_t value;
};

struct JsonEnumInfo {
    std::string_view name;
    const JsonEnumName* names;
    std::size_t count;
};

// What the reader and writer know of one C++ type: its kind and, for enums, records and containers, the
// operations they need on a value they see only as void*.
struct JsonTypeInfo {
    JsonKind kind;
    const JsonRecordInfo* record = nullptr;
    const JsonEnumInfo* enumeration = nullptr;
    std::int64_t (*enumGet)(const void*) = nullptr;
    void (*enumSet)(void*, std::int64_t) = nullptr;
    const JsonTypeInfo& (*element)() = nullptr;  // of a list, optional or map
    // List
    void (*clear)(void*) = nullptr;
    void* (*append)(void*) = nullptr;
    void (*reserve)(void*, std::size_t) = nullptr;
    void (*removeLast)(void*) = nullptr;
    std::size_t (*size)(const void*) = nullptr;
    const void* (*at)(const void*, std::size_t) = nullptr;
    // Optional
    bool (*engaged)(const void*) = nullptr;
    void* (*engage)(void*) = nullptr;  // the value, made when there was none
    void (*disengage)(void*) = nullptr;
    // Map (clear as for a list)
    void* (*insert)(void*, std::string_view key) = nullptr;
    void (*erase)(void*, std::string_view key) = nullptr;
    void (*forEach)(const void*, void* context, void (*visit)(void*, std::string_view, const void*)) = nullptr;
};

template <class T>
const JsonTypeInfo& JsonTypeOf();

namespace detail {

template <class T>
concept JsonRecord = requires(const T* record) { VhJsonRecordOf(record); };
template <class T>
concept JsonEnum = std::is_enum_v<T> && requires(const T* value) { VhJsonEnumOf(value); };

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsOrderedMap : std::false_type {};
template <class T>
struct IsOrderedMap<OrderedMap<T>> : std::true_type {};

template <class T>
JsonTypeInfo DescribeList() {
    using E = typename T::value_type;
    JsonTypeInfo info{JsonKind::List};
    info.element = &JsonTypeOf<E>;
    info.clear = [](void* list) { static_cast<T*>(list)->clear(); };
    info.append = [](void* list) -> void* { return &static_cast<T*>(list)->emplace_back(); };
    info.reserve = [](void* list, std::size_t count) { static_cast<T*>(list)->reserve(count); };
    info.removeLast = [](void* list) { static_cast<T*>(list)->pop_back(); };
    info.size = [](const void* list) { return static_cast<const T*>(list)->size(); };
    info.at = [](const void* list, std::size_t i) -> const void* { return &(*static_cast<const T*>(list))[i]; };
    return info;
}

template <class T>
JsonTypeInfo DescribeOptional() {
    JsonTypeInfo info{JsonKind::Optional};
    info.element = &JsonTypeOf<typename T::value_type>;
    info.engaged = [](const void* value) { return static_cast<const T*>(value)->has_value(); };
    info.engage = [](void* value) -> void* {
        auto& optional = *static_cast<T*>(value);
        if (!optional) optional.emplace();
        return &*optional;
    };
    info.disengage = [](void* value) { static_cast<T*>(value)->reset(); };
    return info;
}

template <class T>
JsonTypeInfo DescribeMap() {
    using V = typename T::mapped_type;
    JsonTypeInfo info{JsonKind::Map};
    info.element = &JsonTypeOf<V>;
    info.clear = [](void* map) { static_cast<T*>(map)->clear(); };
    info.insert = [](void* map, std::string_view key) -> void* {
        auto& target = *static_cast<T*>(map);
        return &target.insert_or_assign(std::string(key), V{}).first.value();
    };
    info.erase = [](void* map, std::string_view key) { static_cast<T*>(map)->erase(std::string(key)); };
    info.forEach = [](const void* map, void* context, void (*visit)(void*, std::string_view, const void*)) {
        for (const auto& [key, value] : *static_cast<const T*>(map)) visit(context, key, &value);
    };
    return info;
}

template <class T>
JsonTypeInfo Describe() {
    if constexpr (std::is_same_v<T, bool>) {
        return {JsonKind::Bool};
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return {JsonKind::Int32};
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return {JsonKind::Int64};
    } else if constexpr (std::is_same_v<T, float>) {
        return {JsonKind::Float};
    } else if constexpr (std::is_same_v<T, double>) {
        return {JsonKind::Double};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {JsonKind::String};
    } else if constexpr (std::is_same_v<T, RawJson>) {
        return {JsonKind::Raw};
    } else if constexpr (JsonEnum<T>) {
        JsonTypeInfo info{JsonKind::Enum};
        info.enumeration = &VhJsonEnumOf(static_cast<const T*>(nullptr));
        info.enumGet = [](const void* value) { return static_cast<std::int64_t>(*static_cast<const T*>(value)); };
        info.enumSet = [](void* value, std::int64_t number) { *static_cast<T*>(value) = static_cast<T>(number); };
        return info;
    } else if constexpr (JsonRecord<T>) {
        JsonTypeInfo info{JsonKind::Record};
        info.record = &VhJsonRecordOf(static_cast<const T*>(nullptr));
        return info;
    } else if constexpr (IsVector<T>::value) {
        return DescribeList<T>();
    } else if constexpr (IsOptional<T>::value) {
        return DescribeOptional<T>();
    } else if constexpr (IsOrderedMap<T>::value) {
        return DescribeMap<T>();
    } else {
        static_assert(sizeof(T) == 0, "this type has no JSON kind: give it a VH_JSON_FIELDS or VH_JSON_ENUM table");
    }
}

template <class Record, auto Member>
constexpr JsonFieldInfo Field(std::string_view key, std::size_t offset) {
    using Value = std::remove_cvref_t<decltype(std::declval<Record&>().*Member)>;
    return JsonFieldInfo{key, offset, &JsonTypeOf<Value>};
}

}  // namespace detail

template <class T>
const JsonTypeInfo& JsonTypeOf() {
    static const JsonTypeInfo info = detail::Describe<T>();
    return info;
}

}  // namespace engine

#define VH_JSON_DETAIL_FIELD(Type, entry) VH_PP_IF_PAREN(entry)(VH_JSON_DETAIL_KEYED, VH_JSON_DETAIL_NAMED)(Type, entry)
// A record's members sit at fixed offsets whatever its layout class, as long as it has no virtual base, which
// the field tables never meet; the compiler's warning about offsets in such records is silenced for that reason.
#define VH_JSON_DETAIL_OFFSET(Type, member) __builtin_offsetof(Type, member)
#define VH_JSON_DETAIL_NAMED(Type, member) \
    ::engine::detail::Field<Type, &Type::member>(#member, VH_JSON_DETAIL_OFFSET(Type, member)),
#define VH_JSON_DETAIL_KEYED(Type, entry) VH_JSON_DETAIL_KEYED_I(Type, VH_PP_UNPAREN entry)
#define VH_JSON_DETAIL_KEYED_I(...) VH_JSON_DETAIL_KEYED_II(__VA_ARGS__)
#define VH_JSON_DETAIL_KEYED_II(Type, member, key) \
    ::engine::detail::Field<Type, &Type::member>(key, VH_JSON_DETAIL_OFFSET(Type, member)),

// The field table of a record: VH_JSON_FIELDS(Type, member, (member, "key"), ...), in the order of writing.
#define VH_JSON_FIELDS(Type, ...)                                                                                     \
    [[maybe_unused]] inline const ::engine::JsonRecordInfo& VhJsonRecordOf(const Type*) {                             \
        _Pragma("clang diagnostic push")                                                                              \
            _Pragma("clang diagnostic ignored \"-Winvalid-offsetof\"") static constinit const ::engine::JsonFieldInfo \
                fields[] = {VH_PP_FOR_EACH(VH_JSON_DETAIL_FIELD, Type, __VA_ARGS__)};                                 \
        _Pragma("clang diagnostic pop") static constinit const ::engine::JsonRecordInfo info{                         \
            #Type, fields, sizeof(fields) / sizeof(fields[0])};                                                       \
        return info;                                                                                                  \
    }

#define VH_JSON_DETAIL_ENUM_NAME(Type, value) ::engine::JsonEnumName{#value, static_cast<std::int64_t>(Type::value)},

// The name table of an enum: VH_JSON_ENUM(Type, ValueA, ValueB, ...). Values that the table lacks travel as numbers.
#define VH_JSON_ENUM(Type, ...)                                                                       \
    [[maybe_unused]] inline const ::engine::JsonEnumInfo& VhJsonEnumOf(const Type*) {                 \
        static constexpr ::engine::JsonEnumName names[] = {                                           \
            VH_PP_FOR_EACH(VH_JSON_DETAIL_ENUM_NAME, Type, __VA_ARGS__)};                             \
        static constexpr ::engine::JsonEnumInfo info{#Type, names, sizeof(names) / sizeof(names[0])}; \
        return info;                                                                                  \
    }
