// The diagnostics page opens without a fault and its readouts fill: the frame time, the countdown and the
// packed sample answers. (Its readouts change every frame, so it is no idle page for the allocation check.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_fixture.h"
#include "gallery_pages.h"

namespace {

using DiagnosticsPage = testing_support::WidgetTest;

TEST_F(DiagnosticsPage, OpensWithoutAFaultAndFillsItsReadouts) {
    gallery::BuildGalleryPageContent(gallery::GalleryPage::Diagnostics, canvas->Owner());
    for (int i = 0; i < 30; ++i) Frame();
    std::vector<engine::Label*> labels;
    canvas->Owner().GetComponentsInChildren(labels);
    std::vector<std::string> texts;
    texts.reserve(labels.size());
    for (const engine::Label* label : labels) texts.push_back(label->Text());
    auto shows = [&](const std::string& part) {
        for (const std::string& text : texts)
            if (text.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(shows(" fps)"));
    EXPECT_TRUE(shows("00:00:00:00:59:5"));
    EXPECT_TRUE(shows("Sample answers:"));
    EXPECT_EQ(engine::FaultCount(), 0);
}

}  // namespace
