/*
 * Runs any number of HTTP transfers side by side on one curl multi handle that advances only
 * inside Poll. Send stamps a deadline and starts the first hop, curl's callbacks then fill the
 * Transfer's response during Poll, and Finish either ends the transfer or starts the next hop with
 * a fresh easy handle on the same Transfer. Curl keeps raw pointers into the Transfer, so it sits
 * behind a unique_ptr and must outlive its easy handle; Release has to come before it is
 * destroyed. Requests that cannot start wait in a separate list for the next Poll. Nothing here
 * locks, so calls on one client must not overlap.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace platform {
namespace {

// The sixth redirect is the one that fails, because Finish counts up before it compares.
constexpr int kMaxRedirects = 5;

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

// Seconds on the steady clock, so a change of the system time neither shortens nor stretches a
// deadline. Only differences between two readings mean anything.
double MonotonicNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Other 3xx answers, such as 304, are not followed and go to the caller as they are.
bool IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Scheme, host and port, lower-cased and with the scheme's port filled in; empty when the address is unusable.
std::string OriginOf(const std::string& url) {
    CURLU* handle = curl_url();
    std::string origin;
    if (curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        char* port = nullptr;
        if (curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
            curl_url_get(handle, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
            // The port is always written out, so an https address without a port and the same one
            // with port 443 compare equal. Lower-casing does the same for hosts spelt differently.
            origin = std::string(scheme) + "://" + host + ":" + port;
            std::transform(origin.begin(), origin.end(), origin.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        }
        // Curl allocated these strings, so they are freed whether or not all three were read; one
        // that was never filled in is still null, which curl_free accepts.
        curl_free(scheme);
        curl_free(host);
        curl_free(port);
    }
    curl_url_cleanup(handle);
    return origin;
}

std::string DescribeFailure(CURLcode code, const char* detail, bool tooLarge, std::size_t limit) {
    // OnBody stops an oversized answer by returning 0, which curl reports as a plain write error,
    // so the flag tells that case apart. Curl's own code comes up when the announced length alone
    // is over the limit.
    if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        return "answer too large (limit " + std::to_string(limit) + " bytes)";
    }
    std::string kind;
    switch (code) {
        case CURLE_COULDNT_CONNECT:
            kind = "connection refused";
            break;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            kind = "host name not found";
            break;
        case CURLE_OPERATION_TIMEDOUT:
            kind = "timed out";
            break;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
            kind = "TLS refused";
            break;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            kind = "bad address";
            break;
        default:
            kind = curl_easy_strerror(code);
            break;
    }
    if (detail != nullptr && *detail != '\0') kind += std::string(": ") + detail;
    return kind;
}

}  // namespace

// Returns the first match when a name occurs more than once, so later values of a repeated header
// are not seen. The casts to unsigned char matter because tolower is undefined for negative
// values.
std::string FindHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            return value;
        }
    }
    return {};
}

struct HttpClient::Impl {
    struct Transfer {
        HttpRequestId id = 0;
        HttpRequest request;  // the current hop
        std::string origin;   // where the caller's headers may go
        bool headersDropped = false;
        // Counted over the whole request, like the deadline below; neither starts again on a new
        // hop.
        int redirects = 0;
        double deadline = 0.0;
        CURL* easy = nullptr;
        curl_slist* headerList = nullptr;
        // Curl writes its detailed message here while the easy handle lives, so the buffer belongs
        // to the Transfer and is read before a new hop blanks it.
        char errorText[CURL_ERROR_SIZE] = {};
        bool tooLarge = false;
        HttpResponse response;
    };

    explicit Impl(TlsSettings settings) : tls(std::move(settings)) {
        // As a static local, this sets curl up once, with the first client, and cleans up at
        // program exit rather than with each client.
        static CurlGlobal global;
        multi = curl_multi_init();
    }
    ~Impl() {
        // Each easy handle must leave the multi handle before that one is cleaned up.
        for (auto& [id, transfer] : transfers) Release(*transfer);
        curl_multi_cleanup(multi);
    }

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        // Checked before appending, so the stored body never passes the limit; one of exactly
        // maxBodyBytes is still accepted. This also catches answers that announced no length or a
        // wrong one.
        if (transfer.response.body.size() + bytes > transfer.request.maxBodyBytes) {
            transfer.tooLarge = true;
            return 0;  // aborts the transfer
        }
        transfer.response.body.append(data, bytes);
        return bytes;
    }

    // Curl calls this once per header line, with text that is not null-terminated and is valid
    // only during the call, hence the view by length and the copies. The blank line that ends the
    // headers has no colon and is skipped.
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
        auto& headers = static_cast<Transfer*>(user)->response.headers;
        std::string_view line(data, size * count);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
        if (line.starts_with("HTTP/")) {
            headers.clear();  // a new answer begins (an interim 100, or the next hop)
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            // Split at the first colon only, so a value that holds colons itself, such as an
            // address or a time, stays whole.
            std::string_view value = line.substr(colon + 1);
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
            headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
        }
        return size * count;
    }

    // Starts the transfer's current hop; false (with the response filled in) when it cannot start.
    bool Start(Transfer& transfer) {
        const HttpRequest& request = transfer.request;
        // What is left of the time for the whole request: with 60 seconds allowed and 45 spent on
        // earlier hops, this hop gets 15.
        const double remaining = transfer.deadline - MonotonicNow();
        if (remaining <= 0.0) return Fail(transfer, "timed out");
        // These checks run before any curl handle exists, so a failure here leaves nothing to
        // release.
        for (const auto& [name, value] : request.headers) {
            if (HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) {
                return Fail(transfer, "bad request: a header holds a line break or colon");
            }
        }
        if (HasLineBreak(request.contentType))
            return Fail(transfer, "bad request: the content type holds a line break");

        // Drops the headers and body of a redirect answer, so the caller sees only the last hop
        // and the size limit counts from zero again.
        transfer.response = {};
        transfer.tooLarge = false;
        transfer.errorText[0] = '\0';
        CURL* easy = curl_easy_init();
        transfer.easy = easy;
        // Lets Poll get from a finished easy handle back to its Transfer.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
        // The added millisecond also keeps the value above zero, which curl would take as no
        // timeout: 0.0004 seconds left would otherwise be cut to 0.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(remaining * 1000.0) + 1);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Varnholt/0.1");
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // The hashed folder alone: the bundle file would be parsed whole on the first connection.
        curl_easy_setopt(easy, CURLOPT_CAPATH, kSystemCaFolder);
        // Null is set on purpose when there is no extra file: it replaces a bundle path that may
        // be built into curl, which would apply if the option were left alone.
        curl_easy_setopt(easy, CURLOPT_CAINFO, tls.extraCaFile.empty() ? nullptr : tls.extraCaFile.c_str());

        // A name with nothing after the colon tells curl to leave that header out, so a large Post
        // does not first wait for an interim 100 answer.
        curl_slist* list = curl_slist_append(nullptr, "Expect:");
        if (!transfer.headersDropped) {
            for (const auto& [name, value] : request.headers) {
                std::string line = name;
                // Curl reads "Name:" as a request to remove the header; "Name;" is its form for
                // sending one with an empty value.
                line += value.empty() ? ";" : ": ";
                line += value;
                list = curl_slist_append(list, line.c_str());
            }
        }
        if (request.method == HttpMethod::Post) {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            // Curl keeps this pointer without copying, so request.body must not change until
            // Release has run.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
            if (!request.contentType.empty()) {
                list = curl_slist_append(list, ("Content-Type: " + request.contentType).c_str());
            }
        }
        // Curl does not copy the list either, so it is kept for Release to free after the easy
        // handle is gone.
        transfer.headerList = list;
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
        curl_multi_add_handle(multi, easy);
        return true;
    }

    // Replaces whatever had arrived with an error answer. It returns false so that Start can fail
    // in one statement.
    bool Fail(Transfer& transfer, std::string error) {
        transfer.response = {};
        transfer.response.networkError = true;
        transfer.response.error = std::move(error);
        transfer.response.finalUrl = transfer.request.url;
        return false;
    }

    // May be called twice: the pointers are reset and freeing a null list does nothing.
    void Release(Transfer& transfer) {
        if (transfer.easy != nullptr) {
            curl_multi_remove_handle(multi, transfer.easy);
            curl_easy_cleanup(transfer.easy);
            transfer.easy = nullptr;
        }
        curl_slist_free_all(transfer.headerList);
        transfer.headerList = nullptr;
    }

    // A hop ended: returns true when the transfer is over, false when it goes on to a redirect.
    bool Finish(Transfer& transfer, CURLcode code) {
        HttpResponse& response = transfer.response;
        response.finalUrl = transfer.request.url;
        if (code != CURLE_OK) {
            // Built before Fail, which wipes the response, and from an errorText that still
            // belongs to this hop.
            const std::string error =
                DescribeFailure(code, transfer.errorText, transfer.tooLarge, transfer.request.maxBodyBytes);
            Release(transfer);
            Fail(transfer, error);
            return true;
        }
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
        char* location = nullptr;
        curl_easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &location);
        // Copied because curl owns the string and frees it with the easy handle. Curl has already
        // resolved a relative Location against the current address.
        const std::string next = location != nullptr ? location : "";
        Release(transfer);
        if (!IsRedirect(response.status) || next.empty()) return true;
        if (++transfer.redirects > kMaxRedirects) {
            Fail(transfer, "too many redirects");
            return true;
        }
        HttpRequest& request = transfer.request;
        // Compared with the first request's origin, not the previous hop's, so a chain that leaves
        // and comes back still goes without the caller's headers.
        if (OriginOf(next) != transfer.origin) transfer.headersDropped = true;  // and stays so
        // A 303 turns any method into Get, a 301 or 302 only a Post. A Post answered by 307 or 308
        // is sent again with its body.
        if (response.status == 303 ||
            ((response.status == 301 || response.status == 302) && request.method == HttpMethod::Post)) {
            request.method = HttpMethod::Get;
            request.body.clear();
            request.contentType.clear();
        }
        request.url = next;
        // If the next hop cannot start, Start has already filled in the error and the transfer is
        // over.
        return !Start(transfer);
    }

    TlsSettings tls;
    CURLM* multi = nullptr;
    std::unordered_map<HttpRequestId, std::unique_ptr<Transfer>> transfers;
    std::vector<HttpCompletion> failedAtSend;
    HttpRequestId nextId = 0;
};

HttpClient::HttpClient(TlsSettings tls) : impl_(std::make_unique<Impl>(std::move(tls))) {}
HttpClient::~HttpClient() = default;

HttpRequestId HttpClient::Send(HttpRequest request) {
    auto transfer = std::make_unique<Impl::Transfer>();
    // Ids start at 1, so the default 0 never names a request.
    transfer->id = ++impl_->nextId;
    transfer->origin = OriginOf(request.url);
    transfer->deadline = MonotonicNow() + request.timeoutSeconds;
    transfer->request = std::move(request);
    const HttpRequestId id = transfer->id;
    if (transfer->origin.empty()) {
        impl_->Fail(*transfer, "bad address: " + transfer->request.url);
        impl_->failedAtSend.push_back({id, std::move(transfer->response)});
        return id;
    }
    if (!impl_->Start(*transfer)) {
        impl_->failedAtSend.push_back({id, std::move(transfer->response)});
        return id;
    }
    impl_->transfers.emplace(id, std::move(transfer));
    return id;
}

void HttpClient::Cancel(HttpRequestId id) {
    // A request that failed in Send is waiting here and not in transfers, so both places are
    // searched; an unknown id changes nothing.
    std::erase_if(impl_->failedAtSend, [id](const HttpCompletion& done) { return done.id == id; });
    if (auto found = impl_->transfers.find(id); found != impl_->transfers.end()) {
        impl_->Release(*found->second);
        impl_->transfers.erase(found);
    }
}

void HttpClient::Poll(std::vector<HttpCompletion>& done) {
    if (!impl_->failedAtSend.empty()) {
        for (auto& failed : impl_->failedAtSend) done.push_back(std::move(failed));
        impl_->failedAtSend.clear();
    }
    if (impl_->transfers.empty()) return;
    int running = 0;
    // Does only the work that is ready now. It also starts hops that Finish added during an
    // earlier Poll.
    curl_multi_perform(impl_->multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Impl::Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
        if (transfer == nullptr) continue;
        // Read before Finish, since removing the easy handle from the multi handle invalidates the
        // message.
        const CURLcode code = message->data.result;
        if (impl_->Finish(*transfer, code)) {
            // Copied because erasing destroys the Transfer that holds it.
            const HttpRequestId id = transfer->id;
            done.push_back({id, std::move(transfer->response)});
            impl_->transfers.erase(id);
        }
    }
}

HttpProgress HttpClient::Progress(HttpRequestId id) const {
    const auto found = impl_->transfers.find(id);
    if (found == impl_->transfers.end()) return {};
    const Impl::Transfer& transfer = *found->second;
    HttpProgress progress;
    // Falls back to zero when a redirect starts a new hop, as Start clears the body.
    progress.received = transfer.response.body.size();
    curl_off_t length = -1;
    if (transfer.easy != nullptr &&
        curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0)
        progress.expected = static_cast<std::size_t>(length);
    return progress;
}

// Counts failures not yet handed out too, so polling until this is zero misses none of them.
std::size_t HttpClient::InFlight() const { return impl_->transfers.size() + impl_->failedAtSend.size(); }

}  // namespace platform
