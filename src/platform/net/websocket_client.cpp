// The only file that includes Beast and Asio: they are slow to compile, so nothing else should need to change
// when they do, and nothing else may include them.
#include "platform/net/websocket_client.h"

#include <openssl/ssl.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <chrono>
#include <deque>
#include <optional>
#include <string_view>
#include <type_traits>

namespace platform {
namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

// For a wss address with authority [::1]:81 and query ?x=1, host is ::1, port is 81, hostHeader is
// [::1]:81 and target is /?x=1. The resolver and the certificate check need the bare host, while
// the upgrade request takes hostHeader as it was written.
struct ParsedUrl {
    bool secure = false;
    std::string host;  // without brackets
    std::string port;
    std::string hostHeader;
    std::string target;
};

// ws[s]://host[:port][/path][?query]; no user part.
std::optional<ParsedUrl> ParseUrl(std::string_view url) {
    ParsedUrl parsed;
    if (url.starts_with("wss://")) {
        parsed.secure = true;
        url.remove_prefix(6);
    } else if (url.starts_with("ws://")) {
        url.remove_prefix(5);
    } else {
        return std::nullopt;
    }
    const std::size_t end = url.find_first_of("/?#");
    std::string_view authority = url.substr(0, end);
    std::string_view rest = end == std::string_view::npos ? std::string_view() : url.substr(end);
    // A fragment is never sent to the server: /a#b becomes /a, and #b alone leaves nothing, which
    // turns into / below.
    if (rest.find('#') != std::string_view::npos) rest = rest.substr(0, rest.find('#'));
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
    std::string_view host = authority;
    std::string_view port;
    // An IPv6 literal is full of colons, so the port is looked for only after the closing bracket;
    // searching for the last colon would cut into the address.
    if (authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            port = after.substr(1);
        }
    } else if (const std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    // Also catches an empty pair of brackets and an authority that is only a port.
    if (host.empty() || host.find_first_of(" \r\n\t") != std::string_view::npos) return std::nullopt;
    for (char c : port) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    if (port.size() > 5) return std::nullopt;
    parsed.host = std::string(host);
    // A colon with no digits after it counts as no port, so the scheme's default applies.
    parsed.port = port.empty() ? (parsed.secure ? "443" : "80") : std::string(port);
    parsed.hostHeader = std::string(authority);
    // A request target has to begin with a slash, so a query directly after the host gets one put
    // in front.
    parsed.target = rest.empty() ? "/" : (rest.front() == '?' ? "/" + std::string(rest) : std::string(rest));
    if (parsed.target.find_first_of(" \r\n") != std::string::npos) return std::nullopt;
    return parsed;
}

// Used on the caller's headers, where a line break would end the header line and begin another.
bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// What the handlers leave for the next Poll. Shared, because handlers may outlive the client by a moment.
struct Outbox {
    std::vector<WebSocketEvent> events;
    bool closed = false;

    // Closed is the last event of a connection: whatever is pushed after it is dropped, so a
    // caller sees it at most once and nothing behind it.
    void Push(WebSocketEvent::Kind kind, std::string data) {
        if (closed) return;
        if (kind == WebSocketEvent::Kind::Closed) closed = true;
        events.push_back({kind, std::move(data)});
    }
};

// One connection from its first step to its end. The pending handlers share it, so it may outlive the client
// by a moment; once finished it ignores whatever still completes.
class Link : public std::enable_shared_from_this<Link> {
public:
    virtual ~Link() = default;
    virtual void Start() = 0;
    virtual void Send(std::string text) = 0;
    virtual void Close() = 0;
    // Ends the connection at once and pushes no event, unlike Close, which leads to a Closed
    // event.
    virtual void Abort() = 0;
};

// The steps over plain TCP or TLS: resolve, connect, TLS handshake (with the server's name), upgrade, then one
// read in flight and one write at a time.
template <bool Secure>
class StreamLink final : public Link {
    using Layer = std::conditional_t<Secure, ssl::stream<beast::tcp_stream>, beast::tcp_stream>;

public:
    // Keeps using io and tls after the constructor returns, so both must outlive the link. Nothing
    // starts here, because Self needs a shared_ptr that already owns the object.
    StreamLink(net::io_context& io, ssl::context& tls, ParsedUrl url, WebSocketOptions options,
               std::shared_ptr<Outbox> outbox)
        : resolver_(io),
          deadline_(io),
          stream_(MakeStream(io, tls)),
          url_(std::move(url)),
          options_(std::move(options)),
          outbox_(std::move(outbox)) {}

    void Start() override {
        auto self = Self();
        // One deadline covers name lookup, connecting, TLS and the upgrade together; the later
        // steps take their share of it through Remaining.
        deadline_.expires_after(Duration(options_.connectSeconds));
        deadline_.async_wait([self](beast::error_code error) {
            // The open_ test covers a timer that had already expired, with its handler waiting in
            // the queue, when OnUpgraded cancelled it.
            if (!error && !self->open_) self->Fail("timed out while connecting");
        });
        resolver_.async_resolve(url_.host, url_.port,
                                [self](beast::error_code error, const tcp::resolver::results_type& results) {
                                    self->OnResolved(error, results);
                                });
    }

    // Text sent before the connection is open waits in writes_ until OnUpgraded starts on it.
    // After Close or an end it is dropped without an event.
    void Send(std::string text) override {
        if (finished_ || closing_) return;
        writes_.push_back(std::move(text));
        if (open_ && !writing_) WriteNext();
    }

    // With a write under way the close frame is left to OnWritten, which sends it once the queue
    // is empty. A connection that is not open yet has nothing to say goodbye to and ends at once.
    void Close() override {
        if (finished_ || closing_) return;
        closing_ = true;
        if (!open_) {
            Fail("closed by the client");
        } else if (!writing_) {
            CloseNow();
        }
    }

    void Abort() override {
        // Set first, so that handlers still to come, cancelled or already queued, see it and
        // return without touching the stream.
        finished_ = true;
        beast::error_code ignored;
        deadline_.cancel();
        resolver_.cancel();
        beast::get_lowest_layer(stream_).socket().close(ignored);
    }

private:
    using Clock = std::chrono::steady_clock;
    static Clock::duration Duration(double seconds) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }
    static websocket::stream<Layer> MakeStream(net::io_context& io, ssl::context& tls) {
        // Has to be if constexpr, since the plain stream has no constructor that takes a TLS
        // context.
        if constexpr (Secure) {
            return websocket::stream<Layer>(io, tls);
        } else {
            (void)tls;
            return websocket::stream<Layer>(io);
        }
    }
    // Each handler captures this pointer, which keeps the link and its buffers alive until the
    // operation has completed.
    std::shared_ptr<StreamLink> Self() { return std::static_pointer_cast<StreamLink>(shared_from_this()); }

    void Fail(std::string why) {
        // The first reason wins: closing the socket makes other operations fail too, and their
        // errors must not replace it.
        if (finished_) return;
        Abort();
        outbox_->Push(WebSocketEvent::Kind::Closed, std::move(why));
    }
    // True tells the step to stop. An aborted operation stops it as well but adds no event.
    bool Failed(const beast::error_code& error, std::string_view during) {
        if (!error) return false;
        if (error != net::error::operation_aborted) Fail(std::string(during) + ": " + error.message());
        return true;
    }
    // With connectSeconds at 10 and 4 spent on the lookup, 6 remain for connecting. If the
    // deadline has just passed, the floor of one millisecond keeps the result from being zero or
    // negative.
    Clock::duration Remaining() const {
        return std::max(Clock::duration(std::chrono::milliseconds(1)), deadline_.expiry() - Clock::now());
    }

    void OnResolved(beast::error_code error, const tcp::resolver::results_type& results) {
        if (finished_ || Failed(error, "host name not found")) return;
        auto self = Self();
        // This limit stays on the TCP stream through the TLS handshake, until Upgrade turns it
        // off.
        beast::get_lowest_layer(stream_).expires_after(Remaining());
        beast::get_lowest_layer(stream_).async_connect(
            results, [self](beast::error_code error, const tcp::endpoint&) { self->OnConnected(error); });
    }

    void OnConnected(beast::error_code error) {
        if (finished_ || Failed(error, "connection refused")) return;
        if constexpr (Secure) {
            auto& tls = stream_.next_layer();
            // The name goes into the first TLS message, so it must be set before the handshake; a
            // server with several host names uses it to choose its certificate.
            SSL_set_tlsext_host_name(tls.native_handle(), url_.host.c_str());
            tls.set_verify_mode(ssl::verify_peer);
            // verify_peer alone checks only the chain. This callback also requires the certificate
            // to be for the host that was asked for.
            tls.set_verify_callback(ssl::host_name_verification(url_.host));
            auto self = Self();
            tls.async_handshake(ssl::stream_base::client, [self](beast::error_code error) { self->OnTlsDone(error); });
        } else {
            Upgrade();
        }
    }

    void OnTlsDone(beast::error_code error) {
        if (finished_ || Failed(error, "TLS refused")) return;
        Upgrade();
    }

    void Upgrade() {
        // From here the WebSocket stream keeps its own timeouts, and a TCP limit left running
        // would cut off an open connection.
        beast::get_lowest_layer(stream_).expires_never();
        // Only the handshake is limited here. There is no idle limit and no keep-alive ping, so a
        // quiet connection stays open.
        websocket::stream_base::timeout timeouts{Remaining(), websocket::stream_base::none(), false};
        stream_.set_option(timeouts);
        stream_.set_option(
            websocket::stream_base::decorator([headers = options_.headers](websocket::request_type& request) {
                request.set(beast::http::field::user_agent, "Varnholt/0.1");
                // Setting a field replaces one of the same name, so the last of two equal names is
                // sent, and a caller's own user agent takes the place of the one above.
                for (const auto& [name, value] : headers) request.set(name, value);
            }));
        stream_.read_message_max(options_.maxMessageBytes);
        auto self = Self();
        stream_.async_handshake(url_.hostHeader, url_.target,
                                [self](beast::error_code error) { self->OnUpgraded(error); });
    }

    void OnUpgraded(beast::error_code error) {
        if (finished_ || Failed(error, "the server refused the upgrade")) return;
        open_ = true;
        deadline_.cancel();
        // Pushed before the first read is started, so Open comes ahead of every Text event.
        outbox_->Push(WebSocketEvent::Kind::Open, {});
        ReadNext();
        if (!writes_.empty()) {
            WriteNext();
        } else if (closing_) {
            CloseNow();
        }
    }

    void ReadNext() {
        auto self = Self();
        stream_.async_read(buffer_, [self](beast::error_code error, std::size_t) { self->OnRead(error); });
    }

    // Sees the end of an open connection in most cases, since a read is pending all the time. When
    // closing_ is set, any ending but an oversized message is reported as the client's own close.
    void OnRead(beast::error_code error) {
        if (finished_) return;
        if (error == websocket::error::closed) {
            const auto& reason = stream_.reason();
            Fail(closing_ ? std::string("closed by the client")
                          : "closed by the server (" + std::to_string(reason.code) + " " +
                                std::string(reason.reason.data(), reason.reason.size()) + ")");
            return;
        }
        if (error == websocket::error::message_too_big) {
            Fail("message larger than " + std::to_string(options_.maxMessageBytes) + " bytes");
            return;
        }
        if (error) {
            Fail(closing_ ? std::string("closed by the client") : "connection lost: " + error.message());
            return;
        }
        // Binary messages are read and dropped without an event.
        if (stream_.got_text()) outbox_->Push(WebSocketEvent::Kind::Text, beast::buffers_to_string(buffer_.data()));
        // The read appends to the buffer, so without this the next message would arrive with the
        // old one in front of it.
        buffer_.consume(buffer_.size());
        ReadNext();
    }

    void WriteNext() {
        writing_ = true;
        auto self = Self();
        stream_.text(true);
        // The buffer only points at the string, so the front entry stays in place until OnWritten.
        // Adding to the back of a deque does not move it, so Send may queue more meanwhile.
        stream_.async_write(net::buffer(writes_.front()),
                            [self](beast::error_code error, std::size_t) { self->OnWritten(error); });
    }

    void OnWritten(beast::error_code error) {
        writing_ = false;
        if (finished_ || Failed(error, "connection lost")) return;
        writes_.pop_front();
        // What was queued before Close still goes out (the namespace's goodbye), then the close frame.
        if (!writes_.empty()) {
            WriteNext();
        } else if (closing_) {
            CloseNow();
        }
    }

    // On success no event is pushed here: the pending read ends as well, and OnRead reports the
    // close.
    void CloseNow() {
        auto self = Self();
        stream_.async_close(websocket::close_code::normal, [self](beast::error_code error) {
            if (error && !self->finished_ && error != net::error::operation_aborted) {
                self->Fail("closed by the client");
            }
        });
    }

    tcp::resolver resolver_;
    net::steady_timer deadline_;
    websocket::stream<Layer> stream_;
    beast::flat_buffer buffer_;
    ParsedUrl url_;
    WebSocketOptions options_;
    std::shared_ptr<Outbox> outbox_;
    std::deque<std::string> writes_;
    // open_, closing_ and finished_ are set once and never cleared, so a link cannot be used for a
    // second connection; only writing_ goes back and forth.
    bool open_ = false;
    bool writing_ = false;
    bool closing_ = false;
    bool finished_ = false;
};

// Owns the I/O context that Poll runs, the TLS settings, and the current link.
class BeastWebSocketClient final : public WebSocketClient {
public:
    // A bad authority file does not throw. The problem is remembered, and Connect reports it for
    // wss addresses, while plain ws ones still work.
    explicit BeastWebSocketClient(const TlsSettings& settings) {
        tls_.set_verify_mode(ssl::verify_peer);
        SSL_CTX_set_min_proto_version(tls_.native_handle(), TLS1_2_VERSION);
        beast::error_code error;
        // A missing folder leaves only the extra file trusted.
        [[maybe_unused]] const beast::error_code folder = tls_.add_verify_path(kSystemCaFolder, error);
        if (!settings.extraCaFile.empty()) {
            if (tls_.load_verify_file(settings.extraCaFile, error))
                tlsProblem_ = "cannot read the authority file " + settings.extraCaFile + ": " + error.message();
        }
    }

    ~BeastWebSocketClient() override { Stop(); }

    void Connect(const std::string& url, const WebSocketOptions& options) override {
        // The previous connection ends without a Closed event, and events of it that were not
        // polled go with its Outbox. The new Outbox also keeps late handlers of the old link from
        // writing into this connection.
        Stop();
        outbox_ = std::make_shared<Outbox>();
        const auto parsed = ParseUrl(url);
        // Like the failures below, this one is not returned to the caller but arrives as a Closed
        // event with the next Poll.
        if (!parsed) return outbox_->Push(WebSocketEvent::Kind::Closed, "bad address: " + url);
        for (const auto& [name, value] : options.headers) {
            if (HasLineBreak(name) || HasLineBreak(value)) {
                return outbox_->Push(WebSocketEvent::Kind::Closed, "a header holds a line break");
            }
        }
        if (parsed->secure && !tlsProblem_.empty()) return outbox_->Push(WebSocketEvent::Kind::Closed, tlsProblem_);
        if (parsed->secure) {
            link_ = std::make_shared<StreamLink<true>>(io_, tls_, *parsed, options, outbox_);
        } else {
            link_ = std::make_shared<StreamLink<false>>(io_, tls_, *parsed, options, outbox_);
        }
        link_->Start();
    }

    void SendText(std::string text) override {
        if (link_) link_->Send(std::move(text));
    }

    void Close() override {
        if (link_) link_->Close();
    }

    void Poll(std::vector<WebSocketEvent>& events) override {
        if (link_) {
            // The context stops when it runs out of work, and a stopped one runs nothing until
            // restarted. poll then runs only the handlers that are ready and does not wait.
            io_.restart();
            io_.poll();
        }
        // Outside the link_ test, because a Connect that failed early leaves an event but no link.
        if (outbox_ && !outbox_->events.empty()) {
            for (auto& event : outbox_->events) events.push_back(std::move(event));
            outbox_->events.clear();
            // The link goes only after its Closed event has been handed over; from then on
            // SendText and Close do nothing.
            if (outbox_->closed) link_.reset();
        }
    }

private:
    void Stop() {
        if (!link_) return;
        link_->Abort();
        link_.reset();
        io_.restart();
        io_.poll();  // lets the aborted handlers finish, so none keeps the old link
    }

    ssl::context tls_{ssl::context::tls_client};
    std::string tlsProblem_;
    // Handlers run only inside the poll calls of Poll and Stop, on the caller's thread, which is
    // why the link's flags and the Outbox have no lock.
    net::io_context io_{1};
    std::shared_ptr<Outbox> outbox_;
    // Declared after the context and the TLS settings, so it is destroyed before them. Null when
    // there is no connection.
    std::shared_ptr<Link> link_;
};

}  // namespace

std::unique_ptr<WebSocketClient> MakeWebSocketClient(const TlsSettings& tls) {
    return std::make_unique<BeastWebSocketClient>(tls);
}

}  // namespace platform
