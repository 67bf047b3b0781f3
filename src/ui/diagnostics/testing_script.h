#pragma once
// Logs three products of its numbers when it starts, as errors so that they stand out: a check of how 64-bit,
// 32-bit and floating-point values mix.

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace ui {

class testingScript final : public engine::Component {
public:
    std::int64_t longX = 0;
    std::int32_t intX = 0;
    float floatX = 0.0f;

    void Start() override { DoMath(); }
    void DoMath();
    // The three lines DoMath logs.
    std::string LineA() const;
    std::string LineB() const;
    std::string LineC() const;
};

}  // namespace ui
