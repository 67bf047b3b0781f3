/*
 * Fills its text fields on waking: one from a default DummyStringCons written as JSON, the others
 * from packed files through one helper that turns a failure into a warning and an empty text.
 */
#include "ui/diagnostics/text_file_generator.h"

#include <utility>

#include "engine/base/asset_paths.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "platform/storage/files.h"
#include "ui/diagnostics/dummy_string_cons.h"

namespace ui {
namespace {

// Gives the whole file's bytes. A name that is not packed and a file that can't be read both give
// an empty text, so the caller can't tell them from an empty file; the log can.
std::string Packed(std::string_view name) {
    const std::optional<std::filesystem::path> path = engine::AssetPaths::File("text", name);
    if (!path) {
        engine::LogWarning("sample texts: {} is not packed", name);
        return {};
    }
    platform::FileContent content = platform::ReadFile(*path);
    if (!content.status) {
        engine::LogWarning("sample texts: {} can't be read ({})", name, content.status.message);
        return {};
    }
    return std::move(content.bytes);
}

}  // namespace

void TextFileGenerator::Awake() {
    classString = engine::WriteJson(DummyStringCons{});
    // Pairs a file name with the field it fills, so another sample needs a field and a row here.
    const std::pair<const char*, std::string*> files[] = {
        {"OwnAllianceData.txt", &ownAllianceJsonString},
        {"AllAllianceData.txt", &allAllianceJsonstring},
        {"AllianceMemberData.txt", &allianceMembersJsonString},
        {"AllianceComments.txt", &allianceCommentJsonString},
        {"AppliedRequests.txt", &allianceAppliedRequestsString},
        {"AllianceInvitationReceived.txt", &allianceInvitationReceivedString},
        {"AllianceApplicant.txt", &allianceApplicantString},
        {"OnJoinedAlliance.txt", &onJoinedAllianceString},
        {"OnCreateAlliance.txt", &onCreatedAllianceString},
        {"OnLeaveAlliance.txt", &onLeaveAllianceString},
    };
    for (const auto& [file, text] : files) *text = Packed(file);
}

}  // namespace ui
