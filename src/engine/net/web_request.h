#pragma once
// The game's HTTP request: built, sent, and awaited by a frame task.
//
//   auto request = engine::WebRequest::PostForm(url, {{"plot_id", plotId}});
//   request->SetHeader("x-access-token", token);
//   request->Send();
//   co_await engine::OperationEnd{request};
//   if (request->IsNetworkError() || request->IsHttpError()) ...
//
// The answer comes in the network pass of a later frame, never inside Send. Dropping the last reference
// cancels a request in flight. A network error (no answer at all) is told apart from an error status, and the
// body of an error status is kept.

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "engine/base/handle.h"
#include "engine/net/url_encode.h"
#include "engine/tasks/async_operation.h"
#include "platform/net/http_client.h"

namespace engine {

class NetHub;

class WebRequest final : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    // The fields percent-encoded, in their order.
    static std::shared_ptr<WebRequest> PostForm(std::string url, const WebForm& form);
    // `json` is sent as UTF-8 with the content type application/json.
    static std::shared_ptr<WebRequest> PostJson(std::string url, std::string json);

    WebRequest(platform::HttpMethod method, std::string url);
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Sent in the order set; never passed on to another host by a redirect.
    void SetHeader(std::string name, std::string value);
    void SetTimeout(double seconds) { request_.timeoutSeconds = seconds; }
    void SetMaxBodyBytes(std::size_t bytes) { request_.maxBodyBytes = bytes; }
    void SetBody(std::string body, std::string contentType);

    // Through the running Engine's NetHub. A second Send is logged and ignored.
    void Send();
    void Send(NetHub& hub);

    bool IsDone() const override { return done_; }
    // The share of the answer's body in so far, from 0 to 1: 0 before it is sent and while the server has not
    // said how long the body is, 1 once the request is done, however it ended.
    float DownloadProgress() const;
    bool IsNetworkError() const { return response_.networkError; }
    bool IsHttpError() const { return !response_.networkError && response_.status >= 400; }
    long ResponseCode() const { return response_.status; }
    const std::string& Text() const { return response_.body; }
    std::span<const std::byte> Bytes() const { return std::as_bytes(std::span(response_.body)); }
    // Why a network error happened; empty otherwise.
    const std::string& Error() const { return response_.error; }
    std::string ResponseHeader(std::string_view name) const { return platform::FindHeader(response_.headers, name); }
    const std::string& Url() const { return request_.url; }

    // The hub's call when the answer is in.
    void Complete(platform::HttpResponse response);

private:
    platform::HttpRequest request_;
    platform::HttpResponse response_;
    Handle<NetHub> hub_;
    platform::HttpRequestId id_ = 0;
    bool sent_ = false;
    bool done_ = false;
};

}  // namespace engine
