/*
 * Gathers a url, one optional header and a body into a shared record, then turns that record into
 * an engine web request on demand. Form and Json both start from Get and overwrite the kind, so
 * the url, header and callback are stored in one place. Build only reads the record, while the
 * destructor marks the end of the request once the last shared owner lets go.
 */
#include "core/requests/pending_request.h"

#include "core/frame/string_constants.h"
#include "engine/net/web_request.h"

namespace core {

std::shared_ptr<PendingRequest> PendingRequest::Get(std::string url, std::string_view headerName,
                                                    std::string headerValue, ResponseHandlerDelegate callback) {
    auto request = std::make_shared<PendingRequest>();
    request->kind = Kind::Get;
    request->url = std::move(url);
    // Copied into an owned string, because the record can outlive the text that the caller's view
    // points to.
    request->headerName = std::string(headerName);
    request->headerValue = std::move(headerValue);
    request->callback = std::move(callback);
    return request;
}

std::shared_ptr<PendingRequest> PendingRequest::Form(std::string url, std::string_view headerName,
                                                     std::string headerValue, const engine::WebForm& form,
                                                     ResponseHandlerDelegate callback) {
    auto request = Get(std::move(url), headerName, std::move(headerValue), std::move(callback));
    // Get has set its own kind, and Build chooses by kind alone, so without this line the form
    // would be stored but not sent.
    request->kind = Kind::Form;
    request->form = form;
    return request;
}

std::shared_ptr<PendingRequest> PendingRequest::Json(std::string url, std::string token, std::string json,
                                                     ResponseHandlerDelegate callback) {
    auto request = Get(std::move(url), StringConstants::TOKENKEY_ID, std::move(token), std::move(callback));
    request->kind = Kind::Json;
    request->json = std::move(json);
    return request;
}

ResponseHandlerDelegate PendingRequest::Tell(std::shared_ptr<IResponse<std::string>> response) {
    // A null response gives an empty delegate instead of one that would dereference null when the
    // answer arrives.
    if (!response) return {};
    // The lambda holds a share of the response, which keeps it alive as long as the callback
    // exists.
    return [response = std::move(response)](const std::string& text) { response->onResponse(text); };
}

PendingRequest::~PendingRequest() {
    // Destructors are noexcept by default, so an exception leaving `onEnd` would end the program.
    // The fields are still intact while it runs.
    if (onEnd) onEnd();
}

std::shared_ptr<engine::WebRequest> PendingRequest::Build() const {
    std::shared_ptr<engine::WebRequest> request;
    switch (kind) {
        case Kind::Get:
            request = engine::WebRequest::Get(url);
            break;
        case Kind::Form:
            request = engine::WebRequest::PostForm(url, form);
            break;
        case Kind::Json:
            request = engine::WebRequest::PostJson(url, json);
            break;
    }
    // An empty name means no header at all, and `headerValue` is then ignored.
    if (!headerName.empty()) request->SetHeader(headerName, headerValue);
    return request;
}

}  // namespace core
