#pragma once
// The frame's clocks: game time (scaled, stands still at scale 0) and unscaled time.

#include <cstdint>

namespace engine {

struct FrameTime {
    double time = 0.0;          // game seconds since start
    double unscaledTime = 0.0;  // real seconds since start
    float deltaTime = 0.0f;     // game seconds of this frame
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 1.0f / 60.0f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a stalled frame counts as no more than this
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
