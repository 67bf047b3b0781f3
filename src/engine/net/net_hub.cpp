/*
 * Carries HTTP requests and the socket clients' pollers through one network pass per frame. Send
 * files each request under its id in waiting_, holding the receiver weakly; Poll then matches
 * finished answers to that map, drops those whose receiver is gone, and runs the pollers after
 * them. The newest hub is the current one, and each remembers the hub it replaced.
 */
#include "engine/net/net_hub.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/net/web_request.h"

namespace engine {
namespace {
NetHub* current = nullptr;
}

NetHub::NetHub(Engine& engine, platform::TlsSettings tls)
    : engine_(engine), tls_(std::move(tls)), http_(tls_), previous_(current) {
    hookId_ = engine_.AddHook(FrameHook::Network, [this] { Poll(); });
    current = this;
}

NetHub::~NetHub() {
    engine_.RemoveHook(hookId_);
    if (current == this) current = previous_;
}

NetHub& NetHub::Current() {
    if (current == nullptr) throw GoneError("no network hub is running");
    return *current;
}

std::unique_ptr<platform::WebSocketClient> NetHub::MakeWebSocket() const { return platform::MakeWebSocketClient(tls_); }

platform::HttpRequestId NetHub::Send(platform::HttpRequest request, std::weak_ptr<WebRequest> answerTo) {
    const platform::HttpRequestId id = http_.Send(std::move(request));
    waiting_.emplace(id, std::move(answerTo));
    return id;
}

void NetHub::Cancel(platform::HttpRequestId id) {
    http_.Cancel(id);
    waiting_.erase(id);
}

int NetHub::AddPoller(std::function<void()> poll) {
    // Each poller has its own allocation, so the one running keeps its address when a handler adds
    // another and the vector grows.
    pollers_.push_back(std::make_unique<Poller>(Poller{++nextPollerId_, false, std::move(poll)}));
    return nextPollerId_;
}

void NetHub::RemovePoller(int id) {
    for (auto& poller : pollers_) {
        if (poller->id == id) poller->removed = true;
    }
    if (!polling_) std::erase_if(pollers_, [](const auto& poller) { return poller->removed; });
}

void NetHub::Poll() {
    if (!waiting_.empty()) {
        http_.Poll(done_);
        for (auto& completion : done_) {
            auto found = waiting_.find(completion.id);
            if (found == waiting_.end()) continue;
            std::shared_ptr<WebRequest> request = found->second.lock();
            // Erased before Complete runs, since that call may send or cancel and so change the
            // map.
            waiting_.erase(found);
            if (request) request->Complete(std::move(completion.response));
        }
        done_.clear();
    }
    // A socket handler may add or remove pollers while one runs: removed ones stay until the loop is over.
    const bool outer = !polling_;
    // A Poll called from inside a poller leaves the flag and the clean-up to the outermost pass.
    polling_ = true;
    for (std::size_t i = 0; i < pollers_.size(); ++i) {
        Poller* poller = pollers_[i].get();
        if (!poller->removed) Guarded("the network pass", poller->poll);
    }
    if (outer) {
        polling_ = false;
        std::erase_if(pollers_, [](const auto& poller) { return poller->removed; });
    }
}

}  // namespace engine
