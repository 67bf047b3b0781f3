#pragma once
// One event, or the answer to an acknowledged emit, as its handler sees it: the name and the raw JSON text of
// each argument. The views live only during the call.
//
// The frame's decoder cuts the whole argument list once, so that reading an argument walks no text again. When
// the list is not all JSON, only its shape was checked, and the grammar inside each argument is checked once, by
// whoever reads it: ReadArg hands the text to the JSON reader, which checks it as it reads; Arg, Args and
// StringArg check it first and give an argument that is not JSON as empty text (logged).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/json/json_io.h"

namespace engine {

class SocketIoClient;

class SocketIoEvent {
public:
    // `args` are unchecked JSON texts; an argument found not to be JSON is blanked in place.
    SocketIoEvent(std::string_view name, std::span<std::string_view> args, int maxDepth = 64)
        : name_(name), args_(args), maxDepth_(maxDepth) {}
    // Arguments already cut into `tape`, each starting at its token in `argTokens`.
    SocketIoEvent(std::string_view name, std::span<std::string_view> args, const detail::JsonTape& tape,
                  std::span<const std::uint32_t> argTokens)
        : name_(name), args_(args), allChecked_(true), tape_(&tape), argTokens_(argTokens) {}

    // Empty for an acknowledgement.
    std::string_view Name() const { return name_; }
    std::size_t ArgCount() const { return args_.size(); }
    std::span<const std::string_view> Args() const;
    // The raw JSON of argument `index`; an index past the end is logged and gives empty text.
    std::string_view Arg(std::size_t index) const;
    // Argument `index` read into `target` by the JSON reader; text that is not JSON, or an index past the end,
    // changes nothing and gives an error.
    template <class T>
    JsonResult ReadArg(std::size_t index, T& target) const {
        return ReadArgInto(index, JsonTypeOf<T>(), &target);
    }
    // Argument `index` decoded, when it is a JSON string.
    std::optional<std::string> StringArg(std::size_t index) const;

    // True when the server asked for an acknowledgement of this event.
    bool WantsReply() const { return replyId_.has_value(); }
    // Sends the acknowledgement with these raw JSON arguments; once only. An event whose handlers send none is
    // acknowledged with no arguments after they ran.
    void Reply(const std::vector<std::string_view>& args) const;
    bool Replied() const { return replied_; }

private:
    friend class SocketIoClient;
    JsonResult ReadArgInto(std::size_t index, const JsonTypeInfo& type, void* target) const;
    bool Checked(std::size_t index) const;

    std::string_view name_;
    std::span<std::string_view> args_;
    int maxDepth_ = 64;
    mutable bool allChecked_ = false;
    const detail::JsonTape* tape_ = nullptr;
    std::span<const std::uint32_t> argTokens_;
    std::optional<std::uint64_t> replyId_;
    Handle<SocketIoClient> client_;
    mutable bool replied_ = false;
};

}  // namespace engine
