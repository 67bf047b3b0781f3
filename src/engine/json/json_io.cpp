// The JSON reader: the one file that includes the JSON library, so that its long compile happens once.
//
// A read builds no document. The text is first cut into a flat list of tokens (json_tape.h), which checks all of
// it, so a text that doesn't parse changes nothing; then the tokens are walked down the field tables and each
// value stored straight into its field. The library parses the envelope's text, checks and writes RawJson values.
#include "engine/json/json_io.h"

#include <boost/json/src.hpp>

#include <array>
#include <optional>

#include "engine/base/log.h"
#include "engine/json/json_scalar.h"
#include "engine/json/json_tape.h"

namespace engine {
namespace {

namespace js = boost::json;
using detail::JsonScalar;
using detail::JsonTape;
using detail::JsonToken;

// The handler requirements of the parser that every pass shares: no limits beyond the reader's own.
struct UnlimitedHandler {
    // These limits are as large as std::size_t goes, so length is bounded by the callers instead:
    // ReadJsonInto and ReadJsonEnvelope check kJsonMaxTextBytes before they parse. Returning true
    // from a handler method tells the parser to go on.
    static constexpr std::size_t max_object_size = std::size_t(-1);
    static constexpr std::size_t max_array_size = std::size_t(-1);
    static constexpr std::size_t max_key_size = std::size_t(-1);
    static constexpr std::size_t max_string_size = std::size_t(-1);
    bool on_document_begin(js::error_code&) { return true; }
    bool on_document_end(js::error_code&) { return true; }
    bool on_number_part(js::string_view, js::error_code&) { return true; }
    bool on_comment_part(js::string_view, js::error_code&) { return true; }
    bool on_comment(js::string_view, js::error_code&) { return true; }
};

// The checking pass: the parser alone.
struct CheckHandler : UnlimitedHandler {
    bool on_object_begin(js::error_code&) { return true; }
    bool on_object_end(std::size_t, js::error_code&) { return true; }
    bool on_array_begin(js::error_code&) { return true; }
    bool on_array_end(std::size_t, js::error_code&) { return true; }
    bool on_key_part(js::string_view, std::size_t, js::error_code&) { return true; }
    bool on_key(js::string_view, std::size_t, js::error_code&) { return true; }
    bool on_string_part(js::string_view, std::size_t, js::error_code&) { return true; }
    bool on_string(js::string_view, std::size_t, js::error_code&) { return true; }
    bool on_int64(std::int64_t, js::string_view, js::error_code&) { return true; }
    bool on_uint64(std::uint64_t, js::string_view, js::error_code&) { return true; }
    bool on_double(double, js::string_view, js::error_code&) { return true; }
    bool on_bool(bool, js::error_code&) { return true; }
    bool on_null(js::error_code&) { return true; }
};

// The depth must be set by hand because the library's default is lower than kJsonMaxDepth.
// JsonTape::Cut gets the same limit, so RawText can parse a nested piece again without being
// refused for its depth.
js::parse_options ReaderOptions() {
    js::parse_options options;
    options.max_depth = kJsonMaxDepth;
    return options;
}

JsonResult Refused(std::string error) { return JsonResult{false, std::move(error), 0}; }

// Handed to StoreJsonScalar as the way to turn a scalar into JSON text. A text comes back quoted
// and escaped, so a"b becomes "a\"b" with its outer quotes.
std::string ScalarText(const JsonScalar& value) {
    switch (value.kind) {
        case JsonScalar::Kind::Bool:
            return js::serialize(js::value(value.flag));
        case JsonScalar::Kind::Int64:
            return js::serialize(js::value(value.integer));
        case JsonScalar::Kind::Uint64:
            return js::serialize(js::value(value.unsignedInteger));
        case JsonScalar::Kind::Double:
            return js::serialize(js::value(value.real));
        case JsonScalar::Kind::Text:
            return js::serialize(js::string_view(value.text.data(), value.text.size()));
    }
    return "null";
}

// Names the field for the debug log and plays no part in storing. Elements of a list or map are
// passed the Where of the field that holds them, so a log line names the field and not the
// element.
struct Where {
    std::string_view record;
    std::string_view key;
};

std::string_view KindName(const JsonToken& token) {
    using Kind = JsonToken::Kind;
    switch (token.kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "true or false";
        case Kind::Text:
            return "text";
        case Kind::Array:
            return "array";
        case Kind::Object:
            return "object";
        default:
            return "number";
    }
}

// Walks the tokens of a cut text down the field tables, storing each value straight into its field.
class TapeReader {
public:
    // The reader borrows the tape and a bare pointer to its tokens, so the tape must stay alive
    // and must not be cut again while a reader walks it.
    explicit TapeReader(const detail::JsonTape& tape) : tape_(tape), tokens_(tape.Tokens().data()) {}

    // Reads the value at `at` into `target`, and moves `at` past it; false when the value cannot fill it.
    [[gnu::always_inline]] bool Read(const JsonTypeInfo& type, void* target, std::size_t& at, const Where& where) {
        // A reference to the token, not the index, is kept because `at` moves on before the token
        // is last used. Whatever the outcome, `at` ends just past the value; the loops over
        // records, lists and maps rely on that to go on after a failure.
        const JsonToken& token = tokens_[at];
        switch (token.kind) {
            case Kind::Object:
            case Kind::Array:
                return ReadContainer(type, target, at, where);
            // The callers here deal with nulls before they call, since a null means something
            // different in a record, in a list and at the root.
            case Kind::Null:
                ++at;
                return false;
            case Kind::Int64:  // the common cases first, without the general conversions
                if (type.kind == JsonKind::Int64) {
                    *static_cast<std::int64_t*>(target) = token.integer;
                    ++at;
                    return true;
                }
                break;
            case Kind::Text:
                if (type.kind == JsonKind::String) {
                    std::string& text = *static_cast<std::string*>(target);
                    const std::string_view given = tape_.TextOf(token);
                    text.clear();  // then append: cheaper than assign, which must allow for overlap
                    text.append(given.data(), given.size());
                    ++at;
                    return true;
                }
                break;
            default:
                break;
        }
        // Scalars that missed the direct cases end here, such as an integer meant for a text field
        // or a text meant for a number. The result says whether the field could take the value.
        ++at;
        return detail::StoreJsonScalar(type, target, ScalarOf(token), &ScalarText);
    }

    // Counts the values passed to NoteSkipped and ends up in JsonResult::skipped. Unknown keys and
    // null fields of a record are not counted, while a null dropped from a list or map is.
    std::int64_t skipped = 0;

private:
    using Kind = JsonToken::Kind;

    JsonScalar ScalarOf(const JsonToken& token) const {
        JsonScalar value;
        switch (token.kind) {
            case Kind::Bool:
                value.kind = JsonScalar::Kind::Bool;
                value.flag = token.flag;
                break;
            case Kind::Int64:
                value.kind = JsonScalar::Kind::Int64;
                value.integer = token.integer;
                break;
            case Kind::Uint64:
                value.kind = JsonScalar::Kind::Uint64;
                value.unsignedInteger = token.unsignedInteger;
                break;
            case Kind::Double:
                value.kind = JsonScalar::Kind::Double;
                value.real = token.real;
                break;
            // Read has already handled containers and nulls, so what is left here is text. The
            // scalar points at characters the tape gives out and must be used while the tape is
            // unchanged.
            default:
                value.kind = JsonScalar::Kind::Text;
                value.text = tape_.TextOf(token);
                break;
        }
        return value;
    }

    // The count grows whether or not debug logging is on, so the result doesn't depend on the log
    // setting. Callers take the token reference before reading, because the index has moved on by
    // now.
    void NoteSkipped(const Where& where, const JsonToken& token) {
        ++skipped;
        if (DebugLogEnabled()) {
            LogWarning("json: {}.{} keeps its value: the text gives a {} it cannot use", where.record, where.key,
                       KindName(token));
        }
    }

    // The index after the value at `at`.
    std::size_t After(std::size_t at) const {
        // An opening token's `size` is the index of its closing token, so a whole subtree is
        // skipped in one step. For {"a":[1,2]} the tokens are object 0, key 1, array 2, numbers 3
        // and 4, array end 5, object end 6; After(2) is 5 + 1 = 6.
        const Kind kind = tokens_[at].kind;
        return kind == Kind::Object || kind == Kind::Array ? tokens_[at].size + 1 : at + 1;
    }

    bool ReadContainer(const JsonTypeInfo& type, void* target, std::size_t& at, const Where& where) {
        const bool object = tokens_[at].kind == Kind::Object;
        // The kind is compared before anything is touched: a `break` leads to the end, where the
        // container is stepped over and the target is left as it was. An object given for a list
        // therefore doesn't empty the list.
        switch (type.kind) {
            case JsonKind::Record:
                if (!object) break;
                ReadRecord(*type.record, target, at);
                return true;
            case JsonKind::List:
                if (object) break;
                ReadList(type, target, at, where);
                return true;
            case JsonKind::Map:
                if (!object) break;
                ReadMap(type, target, at, where);
                return true;
            case JsonKind::Raw:
                // The text has to be taken before `at` moves, since RawText finds the value by its
                // opening token.
                static_cast<RawJson*>(target)->text = RawText(at);
                at = After(at);
                return true;
            case JsonKind::Optional: {
                // Engaging gives the inner read a place to write. If that read fails, an optional
                // that was empty before is emptied again, so that it doesn't end up holding a
                // value the text never gave. The inner call has already moved `at`.
                const bool had = type.engaged(target);
                if (ReadContainer(type.element(), type.engage(target), at, where)) return true;
                if (!had) type.disengage(target);
                return false;
            }
            default:
                break;
        }
        at = After(at);
        return false;
    }

    // Between the opening and closing tokens, keys and values take turns. A repeated key is read
    // into the same field again, so a later scalar overwrites the earlier one, while a nested
    // record is filled further in place.
    void ReadRecord(const JsonRecordInfo& record, void* target, std::size_t& at) {
        const std::size_t end = tokens_[at].size;
        // The search position belongs to this one object; each nested record starts its own at 0.
        std::size_t next = 0;
        for (++at; at < end;) {
            const JsonFieldInfo* field = FindField(record, tape_.TextOf(tokens_[at++]), next);
            // A null is treated like an unknown key: stepped over without a count, and the field
            // keeps its value.
            if (field == nullptr || tokens_[at].kind == Kind::Null) {
                at = After(at);
                continue;
            }
            const Where where{record.name, field->key};
            const JsonToken& value = tokens_[at];
            if (!Read(field->Type(), field->MemberOf(target), at, where)) NoteSkipped(where, value);
        }
        at = end + 1;
    }

    // An element of a list or map: a null fills an optional or raw value as empty and is dropped elsewhere.
    bool ReadElement(const JsonTypeInfo& type, void* slot, std::size_t& at, const Where& where) {
        if (tokens_[at].kind != Kind::Null) return Read(type, slot, at, where);
        // Returning true keeps the slot just as append or insert made it. For the text [1,null,2],
        // a list of optionals gets three elements, while a list of integers gets two and one
        // skipped value.
        ++at;
        return type.kind == JsonKind::Optional || type.kind == JsonKind::Raw;
    }

    void ReadList(const JsonTypeInfo& type, void* target, std::size_t& at, const Where& where) {
        const std::size_t end = tokens_[at].size;
        const JsonTypeInfo& element = type.element();
        // The list is replaced, not merged. This comes after ReadContainer has matched the kinds,
        // so the old elements are given up only for a real array.
        type.clear(target);
        // Here `size` is read from the closing token, where it serves as the element count, unlike
        // the opening token's `size`, which is an index.
        type.reserve(target, tokens_[end].size);
        for (++at; at < end;) {
            const JsonToken& item = tokens_[at];
            // The element is read straight into a freshly appended slot, which is filled before
            // the next append can move the list's storage. A failed read takes that slot off
            // again, so no half-made element stays.
            if (!ReadElement(element, type.append(target), at, where)) {
                type.removeLast(target);
                NoteSkipped(where, item);
            }
        }
        at = end + 1;
    }

    void ReadMap(const JsonTypeInfo& type, void* target, std::size_t& at, const Where& where) {
        const std::size_t end = tokens_[at].size;
        const JsonTypeInfo& element = type.element();
        type.clear(target);
        for (++at; at < end;) {
            const std::string_view key = tape_.TextOf(tokens_[at++]);
            const JsonToken& item = tokens_[at];
            // As in ReadList, the entry is made first and filled in place, and erased by its key
            // if the value cannot be used.
            if (!ReadElement(element, type.insert(target, key), at, where)) {
                type.erase(target, key);
                NoteSkipped(where, item);
            }
        }
        at = end + 1;
    }

    // Keys are short: a loop of bytes beats a call to memcmp.
    static bool SameKey(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i]) return false;
        }
        return true;
    }

    static const JsonFieldInfo* FindField(const JsonRecordInfo& record, std::string_view key, std::size_t& next) {
        // Keys mostly come in the order of the table, so the search starts after the last one found.
        for (std::size_t tried = 0, index = next; tried < record.count; ++tried, ++index) {
            if (index >= record.count) index = 0;
            if (SameKey(record.fields[index].key, key)) {
                next = index + 1;
                return &record.fields[index];
            }
        }
        return nullptr;
    }

    // An object or array as compact JSON text, as the JSON library writes it.
    std::string RawText(std::size_t at) const {
        // The offsets of the opening and closing tokens are those of the brackets themselves,
        // hence the + 1. For [1, 2] starting at offset 5, the closing bracket is at 10 and the
        // length is 10 - 5 + 1 = 6; the result is [1,2] without the space.
        const std::size_t first = tokens_[at].offset;
        const std::size_t last = tokens_[tokens_[at].size].offset;
        const std::string_view text(tape_.Source().data() + first, last - first + 1);
        // The short-lived document takes its memory from here and is released in one go. The
        // resource must outlive the parsed value, which holds as that value is a temporary of the
        // return statement.
        js::monotonic_resource memory;
        return js::serialize(
            js::parse(js::string_view(text.data(), text.size()), js::storage_ptr(&memory), ReaderOptions()));
    }

    const detail::JsonTape& tape_;
    const JsonToken* tokens_;
};

// Runs one pass of the parser over the whole text; false when it is not exactly one JSON value.
template <class Handler>
bool Parse(js::basic_parser<Handler>& parser, std::string_view text, js::error_code& error) {
    // The `false` says that no more text will follow, so a value cut off in the middle is an error
    // instead of a wait for the rest.
    const std::size_t used = parser.write_some(false, text.data(), text.size(), error);
    // The parser stops after one complete value without complaint, so leftover characters have to
    // be caught here: for "{} x" it uses fewer than the 4 characters given.
    if (!error && (used != text.size() || !parser.done())) error = js::error::extra_data;
    return !error;
}

bool Check(std::string_view text, js::error_code& error) {
    js::basic_parser<CheckHandler> parser(ReaderOptions());
    return Parse(parser, text, error);
}

}  // namespace

namespace detail {

JsonResult ReadJsonInto(std::string_view text, const JsonTypeInfo& type, void* target) {
    if (text.size() > kJsonMaxTextBytes)
        return Refused(fmt::format("the text is larger than {} bytes", kJsonMaxTextBytes));
    // Each read on a thread cuts this same tape anew, so nothing called during the walk may start
    // another ReadJson on that thread.
    thread_local JsonTape tape;  // one per thread: a reader may run off the main thread
    struct Trimmer {
        // A destructor runs Trim on every way out, including a refusal or an exception, and after
        // the result has been built.
        ~Trimmer() { tape.Trim(); }
    } trimmer;
    // Cut returns null on success and otherwise the reason. The target has not been touched at
    // this point, which is what keeps a malformed text from changing it.
    if (const char* error = tape.Cut(text, kJsonMaxDepth))
        return Refused(fmt::format("the text is not JSON: {}", error));
    return ReadJsonTokens(tape, 0, type, target);
}

JsonResult ReadJsonTokens(const JsonTape& tape, std::size_t first, const JsonTypeInfo& type, void* target) {
    if (first >= tape.Tokens().size()) return Refused("the tape holds no value there");
    TapeReader reader(tape);
    std::size_t at = first;
    const JsonToken& root = tape.Tokens()[first];
    // A null root is refused whatever the type, even an optional. A wrong root kind, such as an
    // array for a record, fails in Read. Values that fail deeper down are counted and still give
    // an ok result.
    if (root.kind == JsonToken::Kind::Null || !reader.Read(type, target, at, Where{"text", "root"})) {
        return Refused(fmt::format("the text holds a {} where its reader needs another kind", KindName(root)));
    }
    return JsonResult{true, {}, reader.skipped};
}

// Applies the depth limit but no size limit, and drops the reason for a failure.
bool IsJsonText(std::string_view text) {
    js::error_code error;
    return Check(text, error);
}

}  // namespace detail

namespace {

// A scalar kept past its event, with its own copy of a text.
struct KeptScalar {
    // The `text` inside this scalar stays unset until StoreKept points it at the string below; set
    // earlier, it could refer to characters that have moved.
    JsonScalar value;
    std::string text;
};

// Collects the top-level `success` and `message` while the parser checks the whole text.
class EnvelopeHandler : public CheckHandler {
public:
    // These methods hide those of CheckHandler and are not virtual. The parser is made for
    // EnvelopeHandler itself and so finds them by name; on_null is not replaced, so a null keeps
    // nothing.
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
        // The parser may deliver a key in pieces, with on_key bringing the last one, so the name
        // can be compared only once the pieces are joined.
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
            // Keep starts with an empty text, and the collected string is moved in afterwards.
            Keep({JsonScalar::Kind::Text}).text = std::move(textParts_);
        }
        // Clearing is needed even after the move, because a moved-from string has no promised
        // content and the next text is appended to it.
        textParts_.clear();
        return true;
    }
    bool on_int64(std::int64_t number, js::string_view, js::error_code&) {
        if (Wanted()) Keep({JsonScalar::Kind::Int64}).value.integer = number;
        return true;
    }
    bool on_uint64(std::uint64_t number, js::string_view, js::error_code&) {
        if (Wanted()) Keep({JsonScalar::Kind::Uint64}).value.unsignedInteger = number;
        return true;
    }
    bool on_double(double number, js::string_view, js::error_code&) {
        if (Wanted()) Keep({JsonScalar::Kind::Double}).value.real = number;
        return true;
    }
    bool on_bool(bool flag, js::error_code&) {
        if (Wanted()) Keep({JsonScalar::Kind::Bool}).value.flag = flag;
        return true;
    }

    bool rootIsObject = false;
    std::optional<KeptScalar> success;
    std::optional<KeptScalar> message;

private:
    enum class Key { Other, Success, Message };
    // The depth test keeps out nested values: in {"message":{"success":true}} the flag arrives at
    // depth 2 and is ignored. An object or array given for either key is thus not kept, nor
    // counted as skipped.
    bool Wanted() const { return depth_ == 1 && rootIsObject && key_ != Key::Other; }
    // `key_` may stay as it is, since the next value at depth 1 of an object comes after its own
    // key.
    bool Close() {
        --depth_;
        return true;
    }
    // emplace replaces an earlier value, so the last usable one of a repeated key wins:
    // {"success":false,"success":true} keeps true, and a later null would not undo it.
    KeptScalar& Keep(JsonScalar value) { return (key_ == Key::Success ? success : message).emplace(value); }

    int depth_ = 0;
    Key key_ = Key::Other;
    std::string keyParts_;
    std::string textParts_;
};

// Fills one envelope field from what the text gave; the skipped count grows when it cannot.
void StoreKept(const std::optional<KeptScalar>& kept, const JsonTypeInfo& type, void* target, std::string_view key,
               std::int64_t& skipped) {
    // Nothing was kept for this key, so the envelope's field stays as the caller had it and
    // nothing is counted.
    if (!kept) return;
    JsonScalar value = kept->value;
    // The scalar is a local copy, now pointed at the kept string, which belongs to the parser's
    // handler and outlives this call.
    value.text = kept->text;
    if (detail::StoreJsonScalar(type, target, value, &ScalarText)) return;
    ++skipped;
    if (DebugLogEnabled()) {
        LogWarning("json: JsonEnvelope.{} keeps its value: the text gives a {} it cannot use", key,
                   detail::JsonScalarKindName(value));
    }
}

}  // namespace

JsonResult ReadJsonEnvelope(std::string_view text, JsonEnvelope& envelope) {
    if (text.size() > kJsonMaxTextBytes)
        return Refused(fmt::format("the text is larger than {} bytes", kJsonMaxTextBytes));
    js::basic_parser<EnvelopeHandler> parser(ReaderOptions());
    js::error_code error;
    // The whole text is parsed before the first store, so an error at its very end still leaves
    // the envelope unchanged.
    if (!Parse(parser, text, error)) return Refused("the answer is not JSON");
    const EnvelopeHandler& found = parser.handler();
    if (!found.rootIsObject) return Refused("the answer is not a JSON object");
    std::int64_t skipped = 0;
    // The two fields are stored independently: if one value cannot be used, the other is still
    // stored and the result is ok with `skipped` raised.
    StoreKept(found.success, JsonTypeOf<bool>(), &envelope.success, "success", skipped);
    StoreKept(found.message, JsonTypeOf<std::string>(), &envelope.message, "message", skipped);
    return JsonResult{true, {}, skipped};
}

}  // namespace engine
