// The JSON writer: walks a field table and writes the text directly, without the JSON library's document.
#include <fmt/format.h>

#include <cmath>
#include <iterator>

#include "engine/json/json_io.h"
#include "engine/json/json_number_text.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Escapes what JSON needs escaped; bytes that are not UTF-8 become U+FFFD so the text stays readable.
void WriteText(std::string_view text, std::string& out) {
    out += '"';
    std::size_t at = 0;
    while (at < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20) {
                    fmt::format_to(std::back_inserter(out), "\\u{:04x}", c);
                } else if (std::size_t length = ValidUtf8Length(text, at)) {
                    // A whole valid sequence is copied at once, plain ASCII included; continue
                    // skips the ++at below, because at has already moved past it.
                    out.append(text.substr(at, length));
                    at += length;
                    continue;
                } else {
                    out += "\\ufffd";
                }
        }
        ++at;
    }
    out += '"';
}

// Float and double keep their own types here, since fmt writes the shortest digits that read back
// to the same value: 0.1f gives 0.1, while widened to double it would give 0.10000000149011612.
template <class Number>
void WriteFloating(Number number, std::string& out) {
    // NaN fails this test too and is written as null.
    if (std::isfinite(number)) {
        fmt::format_to(std::back_inserter(out), "{}", number);
    } else {
        out += "null";  // JSON has no infinities
    }
}

void WriteValue(const JsonTypeInfo& type, const void* value, std::string& out);

// Writes the fields in table order. The comma hangs on first rather than on i, because empty
// optionals are left out: with an empty a and then b = 1, the text is {"b":1} with no leading
// comma.
void WriteRecord(const JsonRecordInfo& record, const void* value, std::string& out) {
    out += '{';
    bool first = true;
    for (std::size_t i = 0; i < record.count; ++i) {
        const JsonFieldInfo& field = record.fields[i];
        const JsonTypeInfo& type = field.Type();
        const void* member = field.MemberOf(value);
        if (type.kind == JsonKind::Optional && !type.engaged(member)) continue;
        if (!first) out += ',';
        first = false;
        WriteText(field.key, out);
        out += ':';
        WriteValue(type, member, out);
    }
    out += '}';
}

// Writes the name of the first table entry with this value, in quotes; a value without a name goes
// out as a bare number, so it is not lost.
void WriteEnum(const JsonTypeInfo& type, const void* value, std::string& out) {
    const std::int64_t number = type.enumGet(value);
    const JsonEnumInfo& names = *type.enumeration;
    for (std::size_t i = 0; i < names.count; ++i) {
        if (names.names[i].value == number) return WriteText(names.names[i].name, out);
    }
    fmt::format_to(std::back_inserter(out), "{}", number);
}

// State that the map callback in WriteValue gets through its context pointer, since that lambda
// captures nothing.
struct MapWriter {
    const JsonTypeInfo* element;
    std::string* out;
    bool first = true;
};

// Writes one value without added white space, calling itself for nested ones. The pointer must
// lead to an object of the very type that type.kind stands for, because the casts do not check it.
void WriteValue(const JsonTypeInfo& type, const void* value, std::string& out) {
    switch (type.kind) {
        case JsonKind::Bool:
            out += *static_cast<const bool*>(value) ? "true" : "false";
            return;
        case JsonKind::Int32:
            fmt::format_to(std::back_inserter(out), "{}", *static_cast<const std::int32_t*>(value));
            return;
        case JsonKind::Int64:
            fmt::format_to(std::back_inserter(out), "{}", *static_cast<const std::int64_t*>(value));
            return;
        case JsonKind::Float:
            WriteFloating(*static_cast<const float*>(value), out);
            return;
        case JsonKind::Double:
            WriteFloating(*static_cast<const double*>(value), out);
            return;
        case JsonKind::String:
            WriteText(*static_cast<const std::string*>(value), out);
            return;
        case JsonKind::Enum:
            WriteEnum(type, value, out);
            return;
        case JsonKind::Raw: {
            const std::string& text = static_cast<const RawJson*>(value)->text;
            // The text is copied as it stands, its own white space included, but only if it is
            // JSON; empty or broken text becomes null, so that the document around it still
            // parses.
            out += !text.empty() && detail::IsJsonText(text) ? std::string_view(text) : std::string_view("null");
            return;
        }
        case JsonKind::Record:
            WriteRecord(*type.record, value, out);
            return;
        case JsonKind::Optional:
            if (type.engaged(value)) {
                // engage takes a mutable pointer, hence the cast; it is called only after engaged
                // has said yes.
                WriteValue(type.element(), type.engage(const_cast<void*>(value)), out);
            } else {
                out += "null";  // an empty optional inside a list or map
            }
            return;
        case JsonKind::List: {
            const JsonTypeInfo& element = type.element();
            out += '[';
            for (std::size_t i = 0, count = type.size(value); i < count; ++i) {
                if (i > 0) out += ',';
                WriteValue(element, type.at(value, i), out);
            }
            out += ']';
            return;
        }
        case JsonKind::Map: {
            // writer is a local, so the pointer to it is good only until forEach returns.
            MapWriter writer{&type.element(), &out};
            out += '{';
            type.forEach(value, &writer, [](void* context, std::string_view key, const void* item) {
                auto& state = *static_cast<MapWriter*>(context);
                if (!state.first) *state.out += ',';
                state.first = false;
                WriteText(key, *state.out);
                *state.out += ':';
                WriteValue(*state.element, item, *state.out);
            });
            out += '}';
            return;
        }
    }
}

}  // namespace

namespace detail {

std::string WriteJsonOf(const JsonTypeInfo& type, const void* value) {
    std::string out;
    WriteValue(type, value, out);
    return out;
}

}  // namespace detail
}  // namespace engine
