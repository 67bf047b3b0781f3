#pragma once
// One event, or the answer to an acknowledged emit, as its handler sees it: the name and the raw JSON text of
// each argument, to be read into records with the engine's JSON reader. The views live only during the call.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"

namespace engine {

class SocketIoClient;

class SocketIoEvent {
public:
    SocketIoEvent(std::string_view name, std::span<const std::string_view> args) : name_(name), args_(args) {}

    // Empty for an acknowledgement.
    std::string_view Name() const { return name_; }
    std::size_t ArgCount() const { return args_.size(); }
    std::span<const std::string_view> Args() const { return args_; }
    // The raw JSON of argument `index`; an index past the end is logged and gives empty text.
    std::string_view Arg(std::size_t index) const;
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
    std::string_view name_;
    std::span<const std::string_view> args_;
    std::optional<std::uint64_t> replyId_;
    Handle<SocketIoClient> client_;
    mutable bool replied_ = false;
};

}  // namespace engine
