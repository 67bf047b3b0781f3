#pragma once
// A countdown label from `totalTime` seconds, once a second of real time, in years, months, days, hours, minutes
// and seconds of two digits each ("00:00:00:00:59:59"), a year being 360 days and a month 30. The last label it
// shows is for one second.

#include <cstdint>
#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"

namespace ui {

class timerTest final : public engine::Component {
public:
    engine::Handle<engine::Label> timer;
    std::int64_t totalTime = 3599;
    static constexpr std::int64_t AYearSec = 31104000;
    static constexpr std::int64_t AMonthSec = 2592000;
    static constexpr std::int64_t ADaySec = 86400;
    static constexpr std::int64_t AnHourSec = 3600;
    static constexpr std::int64_t AMinSec = 60;

    static std::string Label(std::int64_t seconds);
    void Start() override;

private:
    engine::Task CountCor();
};

}  // namespace ui
