#pragma once
// HTTP and HTTPS transfers that never block the frame: Send queues a request, Poll moves every transfer on
// and hands back the ones that ended. Nothing finishes inside Send, not even a request that cannot start.
//
// Redirects (at most five) are followed here rather than by the transfer library, so that the request's own
// headers, which carry the login token, go only to the origin (scheme, host and port) they were meant for.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/tls_settings.h"

namespace platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;
using HttpRequestId = std::uint64_t;

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;  // sent in this order
    std::string body;
    std::string contentType;  // for a body; empty sends none
    double timeoutSeconds = 60.0;
    std::size_t maxBodyBytes = 64u << 20;
};

struct HttpResponse {
    // The transfer failed (refused, name not found, TLS refused, timed out, answer too large, bad address):
    // `error` says why and `status` is 0.
    bool networkError = false;
    std::string error;
    long status = 0;
    HttpHeaders headers;  // of the last answer, names as the server spelt them
    std::string body;     // also kept for an error status
    std::string finalUrl;
};

// How far a transfer's answer has come: the body bytes in so far, and the length the server announced (0 when
// it announced none). A compressed answer may come to more than it announced.
struct HttpProgress {
    std::size_t received = 0;
    std::size_t expected = 0;
};

struct HttpCompletion {
    HttpRequestId id = 0;
    HttpResponse response;
};

class HttpClient {
public:
    explicit HttpClient(TlsSettings tls = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpRequestId Send(HttpRequest request);
    // Forgets a transfer; its completion never comes.
    void Cancel(HttpRequestId id);
    // Moves transfers on without waiting and appends the ones that ended to `done`.
    void Poll(std::vector<HttpCompletion>& done);
    std::size_t InFlight() const;
    // Of a transfer in flight, as of the last Poll; nothing in for one that is unknown or has ended.
    HttpProgress Progress(HttpRequestId id) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The header's value, matched without regard to case; empty when absent.
std::string FindHeader(const HttpHeaders& headers, std::string_view name);

}  // namespace platform
