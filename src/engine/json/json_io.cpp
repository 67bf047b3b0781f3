// The JSON reader: the one file that includes the JSON library, so that its long compile happens once.
//
// The text is parsed whole into a document first and only then walked into the target, so a text that
// doesn't parse changes nothing. Converting one value never fails half-way: each conversion checks what the
// document holds before it touches its field.
#include "engine/json/json_io.h"

#include <boost/json/src.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/log.h"
#include "engine/json/json_number_text.h"

namespace engine {
namespace {

namespace js = boost::json;

struct Where {
    std::string_view record;
    std::string_view key;
};

struct ReadContext {
    std::int64_t skipped = 0;
};

std::string_view KindName(const js::value& value) {
    switch (value.kind()) {
        case js::kind::null:
            return "null";
        case js::kind::bool_:
            return "true or false";
        case js::kind::int64:
        case js::kind::uint64:
        case js::kind::double_:
            return "number";
        case js::kind::string:
            return "text";
        case js::kind::array:
            return "array";
        case js::kind::object:
            return "object";
    }
    return "value";
}

void NoteSkipped(ReadContext& context, const Where& where, const js::value& value) {
    ++context.skipped;
    if (DebugLogEnabled()) {
        LogWarning("json: {}.{} keeps its value: the text gives a {} it cannot use", where.record, where.key,
                   KindName(value));
    }
}

std::string_view View(js::string_view text) { return {text.data(), text.size()}; }

std::optional<std::int64_t> ToInteger(const js::value& value) {
    switch (value.kind()) {
        case js::kind::int64:
            return value.get_int64();
        case js::kind::uint64:
            if (value.get_uint64() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) break;
            return static_cast<std::int64_t>(value.get_uint64());
        case js::kind::double_:
            return IntegerOfDouble(value.get_double());
        case js::kind::string:
            return IntegerOfText(View(value.get_string()));
        default:
            break;
    }
    return std::nullopt;
}

std::optional<double> ToDouble(const js::value& value) {
    switch (value.kind()) {
        case js::kind::int64:
            return static_cast<double>(value.get_int64());
        case js::kind::uint64:
            return static_cast<double>(value.get_uint64());
        case js::kind::double_:
            return value.get_double();
        case js::kind::string:
            return DoubleOfText(View(value.get_string()));
        default:
            break;
    }
    return std::nullopt;
}

std::optional<bool> ToBool(const js::value& value) {
    if (value.is_bool()) return value.get_bool();
    if (value.is_string()) {
        if (value.get_string() == "true") return true;
        if (value.get_string() == "false") return false;
        return std::nullopt;
    }
    std::optional<std::int64_t> number = ToInteger(value);
    if (number && (*number == 0 || *number == 1)) return *number == 1;
    return std::nullopt;
}

bool ToText(const js::value& value, std::string& target) {
    switch (value.kind()) {
        case js::kind::string:
            target.assign(View(value.get_string()));
            return true;
        case js::kind::int64:
            target = fmt::format("{}", value.get_int64());
            return true;
        case js::kind::uint64:
            target = fmt::format("{}", value.get_uint64());
            return true;
        case js::kind::double_:
            target = TextOfDouble(value.get_double());
            return true;
        case js::kind::bool_:
            target = value.get_bool() ? "true" : "false";
            return true;
        default:
            return false;
    }
}

std::optional<std::int64_t> ToEnum(const JsonEnumInfo& names, const js::value& value) {
    if (value.is_string()) {
        const std::string_view text = View(value.get_string());
        for (std::size_t i = 0; i < names.count; ++i) {
            if (names.names[i].name == text) return names.names[i].value;
        }
    }
    if (std::optional<std::int64_t> number = ToInteger(value)) {
        for (std::size_t i = 0; i < names.count; ++i) {
            if (names.names[i].value == *number) return number;
        }
    }
    return std::nullopt;
}

template <class Number>
bool StoreInteger(const js::value& value, void* target) {
    std::optional<std::int64_t> number = ToInteger(value);
    if (!number || *number < std::numeric_limits<Number>::min() || *number > std::numeric_limits<Number>::max()) {
        return false;
    }
    *static_cast<Number*>(target) = static_cast<Number>(*number);
    return true;
}

template <class Number>
bool StoreFloating(const js::value& value, void* target) {
    std::optional<double> number = ToDouble(value);
    if (!number || !std::isfinite(static_cast<Number>(*number))) return false;
    *static_cast<Number*>(target) = static_cast<Number>(*number);
    return true;
}

const JsonFieldInfo* FindField(const JsonRecordInfo& record, std::string_view key, std::size_t& next) {
    // Keys mostly come in the order of the table, so the search starts after the last one found.
    for (std::size_t tried = 0; tried < record.count; ++tried) {
        std::size_t index = next + tried;
        if (index >= record.count) index -= record.count;
        if (record.fields[index].key == key) {
            next = index + 1 == record.count ? 0 : index + 1;
            return &record.fields[index];
        }
    }
    return nullptr;
}

bool ReadValue(const JsonTypeInfo& type, void* target, const js::value& value, ReadContext& context,
               const Where& where);

void ReadRecord(const JsonRecordInfo& record, void* target, const js::object& object, ReadContext& context) {
    std::size_t next = 0;
    for (const js::key_value_pair& entry : object) {
        const JsonFieldInfo* field = FindField(record, View(entry.key()), next);
        if (field == nullptr || entry.value().is_null()) continue;
        const Where where{record.name, field->key};
        if (!ReadValue(field->type(), field->member(target), entry.value(), context, where)) {
            NoteSkipped(context, where, entry.value());
        }
    }
}

// An element of a list or map: a null fills an optional as empty and is dropped elsewhere.
bool ReadElement(const JsonTypeInfo& type, void* slot, const js::value& value, ReadContext& context,
                 const Where& where) {
    if (value.is_null()) return type.kind == JsonKind::Optional || type.kind == JsonKind::Raw;
    return ReadValue(type, slot, value, context, where);
}

bool ReadValue(const JsonTypeInfo& type, void* target, const js::value& value, ReadContext& context,
               const Where& where) {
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
            return ToText(value, *static_cast<std::string*>(target));
        case JsonKind::Enum: {
            std::optional<std::int64_t> number = ToEnum(*type.enumeration, value);
            if (number) type.enumSet(target, *number);
            return number.has_value();
        }
        case JsonKind::Raw:
            static_cast<RawJson*>(target)->text = js::serialize(value);
            return true;
        case JsonKind::Record:
            if (!value.is_object()) return false;
            ReadRecord(*type.record, target, value.get_object(), context);
            return true;
        case JsonKind::Optional: {
            if (value.is_null()) return false;
            const bool had = type.engaged(target);
            if (ReadValue(type.element(), type.engage(target), value, context, where)) return true;
            if (!had) type.disengage(target);
            return false;
        }
        case JsonKind::List: {
            if (!value.is_array()) return false;
            const JsonTypeInfo& element = type.element();
            type.clear(target);
            for (const js::value& item : value.get_array()) {
                if (!ReadElement(element, type.append(target), item, context, where)) {
                    type.removeLast(target);
                    NoteSkipped(context, where, item);
                }
            }
            return true;
        }
        case JsonKind::Map: {
            if (!value.is_object()) return false;
            const JsonTypeInfo& element = type.element();
            type.clear(target);
            for (const js::key_value_pair& entry : value.get_object()) {
                if (!ReadElement(element, type.insert(target, View(entry.key())), entry.value(), context, where)) {
                    type.erase(target, View(entry.key()));
                    NoteSkipped(context, where, entry.value());
                }
            }
            return true;
        }
    }
    return false;
}

JsonResult Refused(std::string error) { return JsonResult{false, std::move(error), 0}; }

js::parse_options ReaderOptions() {
    js::parse_options options;
    options.max_depth = kJsonMaxDepth;
    return options;
}

// The document's memory: one arena per read. Ordinary answers reuse one kept block; a large table gets its own.
class Arena {
public:
    explicit Arena(std::size_t textBytes) {
        const std::size_t wanted = std::max<std::size_t>(textBytes * 3, 64u << 10);
        if (wanted <= kKeptBytes) {
            if (Kept().size() < wanted) Kept().resize(wanted);
            resource_.emplace(Kept().data(), Kept().size());
        } else {
            resource_.emplace(wanted);
        }
    }
    js::storage_ptr Storage() { return js::storage_ptr(&*resource_); }

private:
    static constexpr std::size_t kKeptBytes = 1u << 20;
    static std::vector<unsigned char>& Kept() {
        thread_local std::vector<unsigned char> kept;  // one per thread: a reader may run off the main thread
        return kept;
    }
    std::optional<js::monotonic_resource> resource_;
};

}  // namespace

namespace detail {

JsonResult ReadJsonInto(std::string_view text, const JsonTypeInfo& type, void* target) {
    if (text.size() > kJsonMaxTextBytes)
        return Refused(fmt::format("the text is larger than {} bytes", kJsonMaxTextBytes));
    Arena arena(text.size());
    js::error_code error;
    js::value root = js::parse(js::string_view(text.data(), text.size()), error, arena.Storage(), ReaderOptions());
    if (error) return Refused(fmt::format("the text is not JSON: {}", error.message()));
    ReadContext context;
    if (root.is_null() || !ReadValue(type, target, root, context, Where{"text", "root"})) {
        return Refused(fmt::format("the text holds a {} where its reader needs another kind", KindName(root)));
    }
    return JsonResult{true, {}, context.skipped};
}

bool IsJsonText(std::string_view text) {
    js::monotonic_resource arena;
    js::error_code error;
    js::parse(js::string_view(text.data(), text.size()), error, js::storage_ptr(&arena), ReaderOptions());
    return !error;
}

}  // namespace detail

namespace {

// Collects the top-level `success` and `message` while the parser checks the whole text.
class EnvelopeHandler {
public:
    static constexpr std::size_t max_object_size = std::size_t(-1);
    static constexpr std::size_t max_array_size = std::size_t(-1);
    static constexpr std::size_t max_key_size = std::size_t(-1);
    static constexpr std::size_t max_string_size = std::size_t(-1);

    bool on_document_begin(js::error_code&) { return true; }
    bool on_document_end(js::error_code&) { return true; }
    bool on_object_begin(js::error_code&) {
        if (depth_ == 0) rootIsObject = true;
        ++depth_;
        return true;
    }
    bool on_object_end(std::size_t, js::error_code&) { return Close(); }
    bool on_array_begin(js::error_code&) {
        ++depth_;
        return true;
    }
    bool on_array_end(std::size_t, js::error_code&) { return Close(); }
    bool on_key_part(js::string_view part, std::size_t, js::error_code&) {
        if (depth_ == 1) keyParts_.append(part.data(), part.size());
        return true;
    }
    bool on_key(js::string_view part, std::size_t, js::error_code&) {
        if (depth_ != 1) return true;
        keyParts_.append(part.data(), part.size());
        key_ = keyParts_ == "success" ? Key::Success : keyParts_ == "message" ? Key::Message : Key::Other;
        keyParts_.clear();
        return true;
    }
    bool on_string_part(js::string_view part, std::size_t, js::error_code&) {
        if (Wanted()) textParts_.append(part.data(), part.size());
        return true;
    }
    bool on_string(js::string_view part, std::size_t, js::error_code&) {
        if (Wanted()) {
            textParts_.append(part.data(), part.size());
            Keep(js::value(js::string_view(textParts_.data(), textParts_.size())));
        }
        textParts_.clear();
        return true;
    }
    bool on_number_part(js::string_view, js::error_code&) { return true; }
    bool on_int64(std::int64_t number, js::string_view, js::error_code&) { return Keep(js::value(number)); }
    bool on_uint64(std::uint64_t number, js::string_view, js::error_code&) { return Keep(js::value(number)); }
    bool on_double(double number, js::string_view, js::error_code&) { return Keep(js::value(number)); }
    bool on_bool(bool flag, js::error_code&) { return Keep(js::value(flag)); }
    bool on_null(js::error_code&) { return true; }
    bool on_comment_part(js::string_view, js::error_code&) { return true; }
    bool on_comment(js::string_view, js::error_code&) { return true; }

    bool rootIsObject = false;
    std::optional<js::value> success;
    std::optional<js::value> message;

private:
    enum class Key { Other, Success, Message };
    bool Wanted() const { return depth_ == 1 && rootIsObject && key_ != Key::Other; }
    bool Close() {
        --depth_;
        return true;
    }
    bool Keep(js::value value) {
        if (!Wanted()) return true;
        (key_ == Key::Success ? success : message) = std::move(value);
        return true;
    }

    int depth_ = 0;
    Key key_ = Key::Other;
    std::string keyParts_;
    std::string textParts_;
};

}  // namespace

JsonResult ReadJsonEnvelope(std::string_view text, JsonEnvelope& envelope) {
    if (text.size() > kJsonMaxTextBytes)
        return Refused(fmt::format("the text is larger than {} bytes", kJsonMaxTextBytes));
    js::basic_parser<EnvelopeHandler> parser(ReaderOptions());
    js::error_code error;
    const std::size_t used = parser.write_some(false, text.data(), text.size(), error);
    if (error || used != text.size() || !parser.done()) return Refused("the answer is not JSON");
    const EnvelopeHandler& found = parser.handler();
    if (!found.rootIsObject) return Refused("the answer is not a JSON object");
    ReadContext context;
    const Where where{"JsonEnvelope", "success"};
    if (found.success && !ReadValue(JsonTypeOf<bool>(), &envelope.success, *found.success, context, where)) {
        NoteSkipped(context, where, *found.success);
    }
    const Where messageWhere{"JsonEnvelope", "message"};
    if (found.message &&
        !ReadValue(JsonTypeOf<std::string>(), &envelope.message, *found.message, context, messageWhere)) {
        NoteSkipped(context, messageWhere, *found.message);
    }
    return JsonResult{true, {}, context.skipped};
}

}  // namespace engine
