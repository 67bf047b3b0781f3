#pragma once
// The troops of the gameplay scene: the troop catalogue built from the static troop table when the scene
// wakes, the troop roster (trained troops grouped by type), and the training screen of a Barracks or the Wall
// (a quantity chosen by slider, typing or steps; costs and time after research and VIP; Train and Instant), with
// the training timers it starts, restores at start-up and clears on completion.
//
// The server owns every rule and the real costs and duration: the client shows what it computes, enables the
// buttons, posts the request and counts down the server's times. One training runs per plot.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "army/troops/troop_data_unit.h"
#include "army/troops/troop_enums.h"
#include "army/troops/troop_records.h"
#include "city/city_enums.h"
#include "core/frame/base_manager.h"
#include "core/timers/timer_row_pool.h"
#include "engine/base/handle.h"

namespace engine {
class Button;
class Image;
class InputField;
class Label;
class Object;
class Slider;
}  // namespace engine

namespace core {
struct CastleViewTimerDataUnit;
}

namespace ui {
class ObjectPool;
class ScrollViewMod0;
}  // namespace ui

namespace army {

class Troopchar;

// What the barracks scene does for the troops, filled when the scene is built. Empty hooks are skipped.
struct TroopBarracksHooks {
    std::function<void()> SetReferences;                     // after the catalogue is built: models and tier wall
    std::function<void()> SetDiamondsInBarracks;             // the showcase markers of the selected kind
    std::function<bool()> DoTransitionOfTextToUpdateValues;  // false when no fader ran: reset the screen at once
    std::function<void()> CloseBarrackSystem;                // back to the castle view
    // A roster header's wall control: shows that type's tiers while the camera is at the tier wall.
    std::function<void(const std::string& troopType)> RefreshWall;
    std::function<bool()> IsAtTierWall;  // whether the roster's wall controls can act now
    // The training screen's model arrows: the next or previous kind of the type in its hanger row.
    std::function<void()> NextCharacterInHanger;
    std::function<void()> PreviousCharacterInHanger;
};

class TroopManager final : public core::BaseManager<TroopManager> {
public:
    using TroopDataUnit = army::TroopDataUnit;

    // Scene tables: the pictures of the catalogue, by type, tier and troop id.
    struct ImageIconsForTier_Type {
        std::string my_T_Icon;
        EnumData::TroopType troopType = EnumData::TroopType::INFANTRY;
        EnumData::TroopTierType tierType = EnumData::TroopTierType::PEASANTS;
    };
    struct Models_Troops_Info {
        TroopModelTemplate model;
        std::string modelImageGold;
        std::string _id;
    };
    struct TierNumberSprite_And_Num {
        std::int32_t tierNum = 0;
        std::string frameSprite;
        std::string tierNumberSprite;
    };
    struct TroopTypeSprite {
        EnumData::TroopType troopType = EnumData::TroopType::INFANTRY;
        std::string troopTypeSprite;
    };

    using core::BaseManager<TroopManager>::BaseManager;

    static TroopBarracksHooks& barracks();

    // The catalogue, in table order.
    TroopDefaultStats allTroopDefaultStats;
    std::vector<std::shared_ptr<TroopDataUnit>> troopDataUnitList;
    std::vector<ImageIconsForTier_Type> imageIcons;
    std::vector<Models_Troops_Info> modelsTroopInfo;
    std::vector<TierNumberSprite_And_Num> tierNumberSprites;
    std::vector<TroopTypeSprite> troopTypeSprites;

    // The roster.
    AllTrainedTroopsData mallTrainedTroopsData;
    std::vector<engine::Handle<Troopchar>> troopTrainingObjectsList;
    std::vector<std::pair<std::string, engine::Handle<Troopchar>>> troopTypeCountDic;  // in insertion order
    engine::Handle<ui::ObjectPool> barrackPool;
    engine::Handle<ui::ScrollViewMod0> scrollViewMod;
    engine::Handle<engine::Object> rosterScreen;

    // The training screen.
    std::shared_ptr<TroopDataUnit> troopDataUnitSelected;
    std::int64_t currentlySelectedTroops = 0;
    float foodRequired = 0.0f;
    float stoneRequired = 0.0f;
    float oreRequired = 0.0f;
    float silverRequired = 0.0f;
    float woodRequired = 0.0f;
    float goldRequired = 0.0f;
    engine::Handle<engine::Label> foodRequiredText, stoneRequiredText, oreRequiredText, woodRequiredText,
        silverRequiredText, goldRequiredText, totalTimeRequiredText;
    // The kind's eleven info texts (tier, name, strong and weak points, health, attack, defence, count, load,
    // speed, upkeep), which the barracks' fader fills.
    std::vector<engine::Handle<engine::Label>> infoTexts;
    engine::Handle<engine::Label> lockedText;
    engine::Handle<engine::Image> troopTierImage;
    engine::Handle<engine::Object> modelTouchArea;  // the window onto the model stage: a drag turns the model
    engine::Handle<engine::InputField> troopInputField;
    engine::Handle<engine::Slider> troopSlider;
    engine::Handle<engine::Button> trainTroopButton, instantTrainTroopButton;
    engine::Handle<engine::Object> trainingScreen;
    glm::vec4 levelIndicatorTint{0.55f, 0.85f, 0.45f, 1.0f};
    // The training screen's own timer row ("BuildingScreenTimerPrefab") and where it stands.
    std::shared_ptr<core::TimerRowPool> barrackTimerPool = std::make_shared<core::TimerRowPool>();

    void onInit() override;

    // The catalogue.
    void TroopDefaultCheckSuccess();
    // The first row of that troop id, or null (logged).
    std::shared_ptr<TroopDataUnit> GetTroopDataUnit(const std::string& troopstatsID) const;
    std::optional<std::string> GetTrainedTroopsIdFromStatsID(const std::string& troopID) const;
    static std::int32_t GetResearchLessonFromTierAndType(const std::string& tierType, const std::string& troopType);
    std::optional<std::string> GetTroopTypeSprite(const std::string& troopType) const;
    std::optional<std::string> GetSpriteFromTierNumberAndEnumTroopType(EnumData::TroopTierType tier,
                                                                       EnumData::TroopType type) const;
    const TierNumberSprite_And_Num* GetModelTierNumberSprite(std::int32_t tierNumber) const;
    const Models_Troops_Info* GetModelInfoFromID(const std::string& id) const;
    // The model of the first entry whose id contains `id`.
    TroopModelTemplate GetModelFromID(const std::string& id) const;
    std::optional<std::string> GetModelGoldImageFromID(const std::string& id) const;

    // The roster.
    void OpenTroopMasterTrainer();
    void OnResponsereceivedForTroopMasterTrainer(const AllTrainedTroopsData& answer);

    // The training screen.
    void OpenTroopScreenUI();
    void OnResponsereceivedForTroopTrainingScreen(const AllTrainedTroopsData& answer);
    void InitialiseUIToDefaultVals();
    void OnSliderValueChanged();
    void EditAndExitTroopAmount();
    void PlusOneTroop();
    void SubtractOneTroop();
    void TrainTroops();
    void InstantTrainTroops();
    void OnTroopsScheduledToAdd(const std::string& json, EnumData::TypeAction typeAction);
    std::shared_ptr<core::CastleViewTimerDataUnit> GetTroopTimerData(const std::string& troopStatsID,
                                                                     std::int32_t troopCount, std::int64_t totalTime,
                                                                     std::int64_t executionTime,
                                                                     const std::string& timerDicID,
                                                                     const std::string& plot_id, bool isGetAPI,
                                                                     std::int32_t receive_help_count, bool is_helped);
    void TroopOnGoingTrainings(const std::string& json);
    void OnTrainingUpdateSocketResponse(const std::string& json);

    // Leaves the barracks scene for the castle view.
    void CloseBarrackSystem();

    // Sets the timer engine's training builder; once, when the manager wakes.
    void InstallTimerHooks();

private:
    // The selected plot's training capacity after research, or none without a building row.
    std::optional<double> TrainingCapacity() const;
    void ShowCosts(std::int64_t quantity);
    void UpdateTrainButtons(std::int64_t quantity);
    // The kind's tier badge over the model.
    void ShowKindBadge();
    // The markers and the kind's words, then quantity 1.
    void RefreshKind();
    void SendTraining(EnumData::TypeAction typeAction);
    void ReturnRoster();
    Troopchar* AddTypeHeader(const std::string& troopType, std::int64_t count);
};

}  // namespace army
