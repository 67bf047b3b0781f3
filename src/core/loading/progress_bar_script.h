#pragma once
// The download bar of the static-data phase: one step per table, the fill running towards the steps begun.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace core {

class ProgressBarScript final : public engine::Component {
public:
    engine::Handle<engine::Label> progressStatusText;
    engine::Handle<engine::Label> progressPercentageText;
    engine::Handle<engine::Image> fillImage;
    float fillSpeed = 1.5f;  // fill per second
    int totalStepCount = 1;
    int currentStepCount = 0;

    void InitialiseDownloadData(std::string_view status);
    // Runs the fill towards currentStepCount / totalStepCount and ends there.
    engine::Task UpdateProgressBar();
};

}  // namespace core
