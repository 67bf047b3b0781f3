#pragma once
// One request of the pipeline while it is out: what to send, and whom to tell.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/frame/callbacks.h"
#include "engine/net/url_encode.h"

namespace engine {
class WebRequest;
}

namespace core {

class PendingRequest {
public:
    static std::shared_ptr<PendingRequest> Get(std::string url, std::string_view headerName, std::string headerValue,
                                               ResponseHandlerDelegate callback);
    // The header goes only when its name is given (the account endpoints send none).
    static std::shared_ptr<PendingRequest> Form(std::string url, std::string_view headerName, std::string headerValue,
                                                const engine::WebForm& form, ResponseHandlerDelegate callback);
    // Always with the login token and the JSON content type.
    static std::shared_ptr<PendingRequest> Json(std::string url, std::string token, std::string json,
                                                ResponseHandlerDelegate callback);
    // An answer handed to an IResponse, as a callback.
    static ResponseHandlerDelegate Tell(std::shared_ptr<IResponse<std::string>> response);

    PendingRequest() = default;
    PendingRequest(const PendingRequest&) = delete;
    PendingRequest& operator=(const PendingRequest&) = delete;
    // Runs `onEnd`, whether the request was answered, refused or abandoned.
    ~PendingRequest();

    std::shared_ptr<engine::WebRequest> Build() const;

    enum class Kind : std::uint8_t { Get, Form, Json };
    Kind kind = Kind::Get;
    std::string url;
    std::string path;  // the address without the base
    std::string headerName;
    std::string headerValue;
    engine::WebForm form;
    std::string json;
    ResponseHandlerDelegate callback;
    // Run when the request fails in any way (transport, error status, a refusal), after the ladder's popups;
    // most callers leave it empty.
    std::function<void()> onFailure;
    std::function<void()> onEnd;
    std::uint64_t generation = 0;
};

}  // namespace core
