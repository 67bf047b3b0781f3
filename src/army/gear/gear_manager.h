#pragma once
// The hero's gear: the forge's lists (gear types, their categories, the levels of one), the owned gear and the
// cabinet of slots the hero wears it in, the forge's timer and the boosts of the equipped gear. The server
// finishes a forge and pushes the new gear; equipping one frees the others of its type once the server agrees.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "army/gear/gear_enums.h"
#include "army/gear/gear_records.h"
#include "core/frame/base_manager.h"
#include "core/timers/castle_view_timer_data_unit.h"
#include "core/timers/timer_data_unit.h"
#include "core/timers/timer_row_pool.h"
#include "engine/base/handle.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"

namespace core {
class VHSocketManager;
}
namespace engine {
class SocketIoEvent;
class Image;
}  // namespace engine

namespace army {

class GearCabinet;
class GearElement;

using ForgedGear = std::shared_ptr<UserForgedGearsData::Datum>;

class GearManager final : public core::BaseManager<GearManager> {
public:
    using core::BaseManager<GearManager>::BaseManager;

    // Owned gear, in the order it came; rows show these very records.
    std::vector<ForgedGear> forgedItems;

    // Scene parts.
    std::vector<engine::Handle<GearCabinet>> cabinet;
    std::vector<ForgingIconsData> forgingIcons;
    std::vector<glm::vec4> levelViceColor;  // by level number
    glm::vec4 noGearForgedColor{1.0f};
    engine::Handle<engine::Object> gearCatagoryParent;
    engine::Handle<engine::Object> selectedGearCatagoryScreen;
    engine::Handle<engine::Object> selectedGearCatagoryParent;
    engine::Handle<engine::Object> selectedGearTypeScreen;
    engine::Handle<engine::Object> selectedGearTypeParent;
    engine::Handle<engine::Object> forgedGearScreen;
    engine::Handle<engine::Object> forgedGearParent;
    std::shared_ptr<core::TimerRowPool> forgeBuildingPool = std::make_shared<core::TimerRowPool>();

    void onInit() override;
    void Start() override;

    // The gear table's rows.
    void setGears(const HeroGearStats& table);
    std::vector<const HeroGearDataUnit*> getGearsInfo(std::string_view stat_key) const;
    const HeroGearDataUnit* getGearInfo(std::string_view stat_key) const;
    const HeroGearDataUnit* getGearInfo(std::string_view stat_key, std::string_view category) const;
    // The icons of a gear type, or null.
    const ForgingIconsData* getSpriteByType(std::string_view type) const;
    // The boosts of the equipped gear of one category, summed field by field.
    HeroGearLevelSpecific getTotalBoost(int pGearType) const;

    // The owned gear and the cabinet.
    void refreshGear();
    void onGearForged(const UserForgedGearsData::Datum& gear);
    const std::vector<ForgedGear>& getForgedGears() const { return forgedItems; }
    void showForgedGears(const std::string& type);
    void forgedGearScreenState(bool state);
    void onShowGearForged(const ForgedGear& gear);
    void showGearPanelState(bool state);
    void removeGearSpecs();
    std::vector<GearElement*> getGearsStats() const;

    // The forge's timer: built, not registered.
    std::shared_ptr<core::CastleViewTimerDataUnit> GetForgeTimerData(std::int64_t totalTime, std::int64_t executionTime,
                                                                     const std::string& timerDicID,
                                                                     const std::string& plot_id, bool isGetAPI,
                                                                     std::int32_t receive_help_count, bool is_helped,
                                                                     const std::string& gearStatKey,
                                                                     core::OnSpeedUp onSpeedUp);
    void onRunningForgeGear(const UserForgedGearsData::Datum& forge);
    // Shows the running forge's row in the Forge building's screen.
    void OpenForgeMenu();

    // Start-up fetches; `getsetDone` once handled.
    void getUserForgedGears();
    void getRunningForgeGears();

    // The handler of "afterforgecompleted": the new gear.
    static void OnForgeCompleted(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
    // The speed-up of every forge timer: the slider opens on the chosen item.
    static void UseSpeedUp(const core::SpeedUpData& data);
    static void SetIcon(const engine::Handle<engine::Image>& image, const std::string& icon);
    // The first Forge plot, or empty.
    static std::string FirstForgePlot();

private:
    GearElement* MakeRow(std::string_view key, const engine::Handle<engine::Object>& parent) const;
    void OnRunningForges(const std::string& text);
    void InstallTimerBuilder();

    std::vector<engine::Handle<GearElement>> typeRows_;
    std::vector<std::string> subcats_;
};

}  // namespace army
