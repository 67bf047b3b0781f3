#pragma once
// VIP: the player's points and the level they reach, whether VIP is active, the validity timer, and the VIP
// screen's level buttons, level pages and packs. The effect rule asks it for the current level's benefit.
//
// Below the first threshold the level reads 0 and every benefit is 0; the bar then runs from 0 points to the
// first threshold.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/frame/base_manager.h"
#include "engine/base/handle.h"
#include "engine/json/json_fields.h"
#include "progression/vip/vip_stats_data.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
class Object;
}  // namespace engine

namespace core {
struct TimerDataUnit;
}

namespace ui {
class QUELMScrollView;
}

namespace kit {
class ProgressBar;
}

namespace progression {

class VIPScript;
class VIPLevelInfoScript;
class VIPPointSubScript;

class VIPManager final : public core::BaseManager<VIPManager> {
public:
    using RowTemplate = std::function<engine::Object&(engine::Object& parent)>;

    // State.
    std::int64_t currentVIPPoints = 0;
    int currentVIPLevel = 0;
    int isActivated = 0;  // 1 active
    int maxLevelsSet = 0;
    std::int64_t minPoints = 0;
    std::int64_t maxPoints = 0;
    std::vector<VIPLevelStatsData> vipUnitShopDataArr;  // by position (level - 1)
    std::vector<std::int64_t> cummualtivePointsArr;
    std::int64_t cummulativePoint = 0;
    std::vector<engine::Handle<VIPScript>> vipScriptArr;
    engine::OrderedMap<engine::Handle<VIPPointSubScript>> vipPointSubScriptDic;
    std::shared_ptr<core::TimerDataUnit> vipRunningTimer;
    std::string local_VIP_timer_id;
    std::function<void(int)> setSubsState;

    // Screen, filled by the VIP screen's layout.
    engine::Handle<engine::Object> vipUINode;  // shows the level pages
    engine::Handle<ui::QUELMScrollView> levelPages;
    std::vector<engine::Handle<VIPLevelInfoScript>> levelPageScripts;  // the carousel's pages in order
    int dataInOnePageLength = 5;                                       // odd, and not above the levels
    std::vector<engine::Handle<engine::Image>> imageList;              // the page indicator
    std::string diamondGlowSprite;
    std::string diamondEmpty;
    int currentDiamondIndex = 0;
    RowTemplate vipPrefab;
    engine::Handle<engine::Object> vipParent;
    RowTemplate vipPointSubPref;
    engine::Handle<engine::Object> vipPointParent;
    engine::Handle<engine::Object> vipSubParent;
    RowTemplate vipTimerTemplate;
    engine::Handle<engine::Object> vipTimerParent;
    engine::Handle<kit::ProgressBar> uiProgressSlider;
    engine::Handle<engine::Label> screenTitleText;
    engine::Handle<engine::Label> currentVIPLevelTextOnIcon;
    engine::Handle<engine::Label> currentLevelText;
    engine::Handle<engine::Label> currentPointText;
    engine::Handle<engine::Label> currentVIPPointText;
    engine::Handle<engine::Label> nextLevelText;
    engine::Handle<engine::Label> nextPointText;
    engine::Handle<engine::Button> openVIPPointShopButton;
    engine::Handle<engine::Button> openVIPLevelScreenButton;
    engine::Handle<engine::Button> openVIPValidityShopButton;
    engine::Handle<engine::Image> VIPButtonIcon;
    engine::Handle<engine::Animator> VIPButtonAnimator;
    std::string activeVIPIcon;
    std::string inactiveVIPImage;
    std::string buyVipPointIcon;

    void InitialiseVip();
    void GetPoints(std::int64_t pointsToAdd);
    int GetEffectedValueFromVIPBenefitsType(int vipLevelBenefits) const;
    VIPPointSubScript* GetPointsForVIPPointPackID(const std::string& id) const;
    void RefreshLocalVIPTimer();
    std::shared_ptr<core::TimerDataUnit> GetLocalVIPTimer(std::int64_t total, std::int64_t executed,
                                                          const std::string& timerId);
    void SetUpSliderData();
    void InitialiseQUELM(const VIPLevelStatsData& level);
    void UpdateIndexIndicator();
    void OpenVIPPointShopButton();
    void OpenVIPLevelScreenButton();
    void OpenVIPValidityShopButton();

    // The two pushes.
    void OnVipUpdate(const VIPResponse& update);
    void VipExpired();

    // The highest level whose threshold the points reach; 0 below the first.
    int LevelForPoints(std::int64_t points) const;
    // The validity timer, when the timer engine still runs it.
    std::shared_ptr<core::TimerDataUnit> RunningTimer() const;

private:
    void OnActivation(int state);
    void OnRunningVipDetails(const std::string& text);
    void SetTexts();
    void SelectTab(const engine::Handle<engine::Button>& chosen, const char* title);
    std::int64_t ThresholdAt(int position) const;
    int LevelAt(int position) const;
};

}  // namespace progression
