#pragma once
// Polls a client until a condition holds or a few seconds pass, as the frame loop would.

#include <chrono>
#include <functional>
#include <thread>

namespace net_test {

inline bool PollUntil(const std::function<void()>& poll, const std::function<bool()>& done, double seconds = 10.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        poll();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace net_test
