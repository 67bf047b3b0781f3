/*
 * Carries one HTTP exchange from its building, through a NetHub, to its stored answer. The
 * factories fill request_, Send hands it to the hub, and Complete stores the response and marks
 * the end. Headers, body and limits belong before Send, where request_ is handed over; from then
 * on sent_ and done_ decide what progress, a second Send and destruction do.
 */
#include "engine/net/web_request.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/net/net_hub.h"

namespace engine {

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(platform::HttpMethod::Get, std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const WebForm& form) {
    auto request = std::make_shared<WebRequest>(platform::HttpMethod::Post, std::move(url));
    request->SetBody(FormEncode(form), "application/x-www-form-urlencoded");
    return request;
}

std::shared_ptr<WebRequest> WebRequest::PostJson(std::string url, std::string json) {
    auto request = std::make_shared<WebRequest>(platform::HttpMethod::Post, std::move(url));
    request->SetBody(std::move(json), "application/json");
    return request;
}

WebRequest::WebRequest(platform::HttpMethod method, std::string url) {
    request_.method = method;
    request_.url = std::move(url);
}

WebRequest::~WebRequest() {
    // A request that was not sent, or is already answered, has nothing to cancel, and the handle
    // yields null if the hub went first.
    if (NetHub* hub = hub_.TryGet(); hub != nullptr && sent_ && !done_) hub->Cancel(id_);
}

void WebRequest::SetHeader(std::string name, std::string value) {
    request_.headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SetBody(std::string body, std::string contentType) {
    request_.body = std::move(body);
    request_.contentType = std::move(contentType);
}

void WebRequest::Send() { Send(NetHub::Current()); }

void WebRequest::Send(NetHub& hub) {
    if (sent_) {
        LogError("a web request to {} was sent twice", request_.url);
        return;
    }
    sent_ = true;
    hub_ = Handle<NetHub>(hub);
    // The reference is weak so that the hub does not keep the request alive through it.
    // weak_from_this needs an owning shared_ptr, as the factories make; without one it is empty.
    id_ = hub.Send(request_, weak_from_this());
}

float WebRequest::DownloadProgress() const {
    if (done_) return 1.0f;
    const NetHub* hub = hub_.TryGet();
    if (!sent_ || hub == nullptr) return 0.0f;
    const platform::HttpProgress progress = hub->Progress(id_);
    // An expected length of 0 means it is not known, and would divide by zero below. Otherwise 50
    // of 200 bytes gives 0.25, and 300 of 200 is held at 0.99.
    if (progress.expected == 0) return 0.0f;
    // Short of 1 until the answer is complete, also when a compressed body outgrows its announced length.
    const double share = static_cast<double>(progress.received) / static_cast<double>(progress.expected);
    return static_cast<float>(std::min(share, 0.99));
}

void WebRequest::Complete(platform::HttpResponse response) {
    response_ = std::move(response);
    done_ = true;
}

}  // namespace engine
