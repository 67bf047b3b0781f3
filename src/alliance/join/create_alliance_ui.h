#pragma once
// The form that founds an alliance: name, tag, motto and description, open or by application, and a banner
// picked from the banner table. The form keeps its inputs and banner between uses.

#include <string>

#include "alliance/hub/alliance_records.h"
#include "engine/base/handle.h"

namespace engine {
class InputField;
class Toggle;
}  // namespace engine
namespace ui {
class UINode;
}

namespace alliance {

class AllianceBannerScript;

class CreateAllianceUI {
public:
    engine::Handle<AllianceBannerScript> allianceSymbolImage;  // the chosen banner on the form
    engine::Handle<engine::InputField> allianceNameText;
    engine::Handle<engine::InputField> tagText;
    engine::Handle<engine::InputField> motoText;
    engine::Handle<engine::InputField> descriptionText;
    engine::Handle<engine::Toggle> toggleScript;  // on: an open alliance
    int currentlySelectedTransform = -1;          // the banner chosen in the picker; none yet
    engine::Handle<ui::UINode> allianceBannerCloseUINode;
    CreatedAlliancePostResponse createdAlliancePostResponse;
    std::string alliance_type;

    void SelectAllianceBanner(int selectedBanner);
    void CreateAlliance();
    void OnCreatedAlliance(const std::string& answer);
};

}  // namespace alliance
