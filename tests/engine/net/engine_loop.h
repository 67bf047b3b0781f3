#pragma once
// An Engine with its network hub, run frame by frame on a stepped game clock until a condition holds or a few
// seconds of real time pass. The hub's heartbeats keep real time, as in play.

#include <chrono>
#include <functional>
#include <thread>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/net/net_hub.h"
#include "platform/system/clock.h"

namespace net_test {

struct EngineLoop {
    explicit EngineLoop(platform::TlsSettings tls = {}) : hub(engine, std::move(tls)) {}

    void Frame() {
        clock.Advance(1.0 / 60.0);
        engine.RunFrame();
    }
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            Frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    void RunFor(double seconds) {
        RunUntil([] { return false; }, seconds);
    }

    platform::SteppedClock clock;
    engine::Engine engine{clock};
    engine::NetHub hub;
};

}  // namespace net_test
