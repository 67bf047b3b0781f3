#pragma once
// Tries the date texts: holds a fixed server date-time and, each time the A key is typed, logs (as an error, so
// that it stands out) the date that the player would read for it.

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace core {

class testscript final : public engine::Component {
public:
    static constexpr const char* kSample = "2019-05-13T12:19:22.023Z";

    testscript() : Component(engine::kUpdatePhase) {}

    std::optional<double> dateTimeStr;  // seconds since 1970, UTC

    void Awake() override;
    void Update() override;
    // The date the A key logs.
    std::string DateText() const;
};

}  // namespace core
