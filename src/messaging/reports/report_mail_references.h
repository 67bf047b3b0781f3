#pragma once
// A report's row, of any of the three lists: its two labels, its tick, and what its tick and see buttons hand the
// report manager.

#include <cstddef>
#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "messaging/reports/report_enums.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace messaging {

class ReportManager;

class ReportMailReferences final : public engine::Component {
public:
    engine::Handle<engine::Label> reportUserData;
    engine::Handle<engine::Label> time;
    engine::Handle<engine::Image> tickBox;
    engine::Handle<engine::Button> seeReportButton;

    std::string reportID;
    EnumData::ReportType reportType = EnumData::ReportType::Scout;
    std::size_t index = 0;  // the row's place on the shown page
    engine::Handle<ReportManager> manager;

    void SelectReport();
    void SeeReport();
};

}  // namespace messaging
