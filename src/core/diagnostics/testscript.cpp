/*
 * Parses the fixed sample once on waking, then searches each update's typed text for either case
 * of the letter and formats the sample afresh when it finds one.
 */
#include "core/diagnostics/testscript.h"

#include "core/frame/date_time_getter.h"
#include "engine/base/log.h"
#include "engine/widgets/ui_system.h"

namespace core {

void testscript::Awake() { dateTimeStr = DateTimeGetter::ParseDateTime(kSample); }

std::string testscript::DateText() const { return DateTimeGetter::GetDateFromDateTimeString(kSample); }

void testscript::Update() {
    engine::UiSystem* ui = engine::UiSystem::TryCurrent();
    // No UI system means no typed text to search.
    if (ui == nullptr) return;
    const std::string& typed = ui->Input().TypedWithoutFocus();
    if (typed.find('a') != std::string::npos || typed.find('A') != std::string::npos)
        engine::LogError("{}", DateText());
}

}  // namespace core
