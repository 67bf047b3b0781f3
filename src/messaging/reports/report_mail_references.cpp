/*
 * Passes a row's presses to the report manager: the tick sends the report's id, type and tick
 * image, See sends the type and page index. Without a live manager, only the tick logs a warning.
 */
#include "messaging/reports/report_mail_references.h"

#include "engine/base/log.h"
#include "messaging/reports/report_manager.h"

namespace messaging {

void ReportMailReferences::SelectReport() {
    if (ReportManager* live = manager.TryGet()) {
        live->OnSelectButtonClicked(reportID, reportType, tickBox);
    } else {
        engine::LogWarning("reports: a row whose manager is gone");
    }
}

void ReportMailReferences::SeeReport() {
    if (ReportManager* live = manager.TryGet()) live->SeeReport(reportType, index);
}

}  // namespace messaging
