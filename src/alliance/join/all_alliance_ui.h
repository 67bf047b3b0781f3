#pragma once
// The join list: ten alliances a page with a page counter and a name search. A page's answer is used only while
// the page its request asked for is still the one wanted.

#include <cstdint>
#include <string>
#include <vector>

#include "alliance/hub/alliance_records.h"
#include "engine/base/handle.h"

namespace engine {
class InputField;
class Label;
}  // namespace engine
namespace ui {
class UINode;
}

namespace alliance {

class JoinAllianceScript;

class AllAllianceUI {
public:
    static constexpr std::int32_t kPageSize = 10;

    engine::Handle<engine::InputField> searchAllianceInputFieldText;
    OnJoinedAllianceSocketResponseData allianceJoinedSocketResponse;
    std::int32_t alliancePointer = 1;
    std::int32_t totalAlliances = 0;
    std::int32_t allianceMaxPointer = 0;
    std::int32_t allianceMinPointer = 1;
    engine::Handle<ui::UINode> allAllianceUINode;
    engine::Handle<ui::UINode> closeAllAllianceUINode;
    engine::Handle<engine::Label> startFinishPageIndexText;
    engine::Handle<engine::Label> totalDataText;
    std::int32_t requiredPage = 0;
    AllAllianceDataDeux allAllianceDataDeux;
    std::vector<engine::Handle<JoinAllianceScript>> joinAllianceScriptList;

    void GetAlliances(std::int32_t page);
    void LoadAlliances();
    void JoinAllianceTab();
    void SearchForAlliance();
    void LoadNextAlliancePage();
    void LoadPreviousAlliancePage();
    void OnJoinedGroupRequestPosted(const std::string& answer);
    void OnJoinedNewAlliance();
    void GetOnJoinedAllianceResponse(const std::string& payload);
    void CloseJoinList();

    // The answers: a page of the whole list, and a search's first page.
    void OnPage(std::int32_t page, const std::string& answer);
    void OnSearch(std::int32_t page, const std::string& answer);

private:
    void Request(std::int32_t page, const std::string& searchKey, bool search);
    // Steps shared by both answers: false when the answer is dropped.
    bool ShowRows(std::int32_t page, const std::string& answer);
    void FillRows();
};

}  // namespace alliance
