#pragma once
// The mail's enumerations: the four boxes, a mail's read and saved states, the star action a row offers, and the
// names of the row templates (the reports' templates share the list).

#include <cstdint>

#include "engine/json/json_fields.h"

namespace EnumData {

enum class MailType : std::int32_t { inbox = 0, sent = 1, save = 2, system = 3 };
VH_JSON_ENUM(MailType, inbox, sent, save, system)

enum class MailReadStatus : std::int32_t { unread = 0, read = 1 };
VH_JSON_ENUM(MailReadStatus, unread, read)

enum class MailSavedStatus : std::int32_t { saved = 0, unsaved = 1, NA = 2 };
VH_JSON_ENUM(MailSavedStatus, saved, unsaved, NA)

// What the star of a row does when pressed; travels by name.
enum class MailAction : std::int32_t { save = 0, unsave = 1 };
VH_JSON_ENUM(MailAction, save, unsave)

enum class MailPool : std::int32_t {
    MailPrefab = 0,
    SystemMailPrefab = 1,
    SavedMailPrefab = 2,
    ReportMailPrefab = 3,
    HeroInfoPrefab = 4,
    TroopsInfoPrefab = 5,
    ResourcesInfoPrefab = 6,
    BuildingInfoPrefab = 7,
};
VH_JSON_ENUM(MailPool, MailPrefab, SystemMailPrefab, SavedMailPrefab, ReportMailPrefab, HeroInfoPrefab,
             TroopsInfoPrefab, ResourcesInfoPrefab, BuildingInfoPrefab)

}  // namespace EnumData
