// Every page of widgets the gallery lists, opened on the widget system as the page bar opens it: it builds
// without a fault, settles, and then an idle frame allocates nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/heap_counter.h"
#include "engine/base/log.h"
#include "engine/widgets/widget_fixture.h"
#include "gallery_pages.h"

namespace {

class GalleryPages : public ::testing::TestWithParam<gallery::GalleryPage>, public testing_support::WidgetWorld {};

TEST_P(GalleryPages, APageOpensWithoutAFaultAndItsIdleFramesAllocateNothing) {
    Open();
    gallery::BuildGalleryPageContent(GetParam(), canvas->Owner());
    for (int i = 0; i < 240; ++i) Frame();  // past every opening motion and first layout
    EXPECT_EQ(engine::FaultCount(), 0);

    engine::HeapScope idle;
    for (int i = 0; i < 5; ++i) Frame();
    if (engine::HeapCounting()) EXPECT_EQ(idle.Allocations(), 0) << "allocations in five idle frames";
    EXPECT_EQ(engine::FaultCount(), 0);
}

TEST(GalleryPageNames, EveryNameParsesBackToItsPage) {
    for (int i = 0; i < gallery::kGalleryPageCount; ++i) {
        const auto page = static_cast<gallery::GalleryPage>(i);
        EXPECT_EQ(gallery::ParseGalleryPage(gallery::GalleryPageName(page)), page);
    }
    EXPECT_EQ(gallery::ParseGalleryPage("nowhere"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(EveryWidgetPage, GalleryPages,
                         ::testing::Values(gallery::GalleryPage::Widgets, gallery::GalleryPage::Kit,
                                           gallery::GalleryPage::Scroll, gallery::GalleryPage::Text,
                                           gallery::GalleryPage::Effects, gallery::GalleryPage::Sound,
                                           gallery::GalleryPage::Input, gallery::GalleryPage::Messages,
                                           gallery::GalleryPage::Timers),
                         [](const ::testing::TestParamInfo<gallery::GalleryPage>& info) {
                             std::string name(gallery::GalleryPageName(info.param));
                             name[0] = static_cast<char>(name[0] - 'a' + 'A');
                             return name;
                         });

}  // namespace
