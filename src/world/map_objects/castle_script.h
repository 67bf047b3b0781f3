#pragma once
// A castle on the map shows its owner's state: level, name and alliance tag, the applied skin (the king's
// castle in gold), fire while it burns, smoke, the peace shield's dome and a mark while it holds captured
// heroes. The own castle also sets the castle view's ambience and the player's own shield state, which is kept
// apart from this object because the pool hands it to other castles once the view moves away.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "city/city_enums.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "world/map_objects/castle_skin_model.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace EnumData {
enum class PeaceShieldState : std::int32_t;  // IsTurnedOff 0, IsTurnedOn 1
}

namespace world {

struct UserKingdomDetails;

class CastleScript final : public engine::Component {
public:
    std::string userId;
    engine::Handle<engine::Label> castleLevel;
    engine::Handle<engine::Label> playerNameAndTag;
    bool isKing = false;
    engine::Handle<engine::Object> castleOnFireObject;
    engine::Handle<engine::Object> castleOnSmokeObject;
    bool isCurrentlyBurning = false;
    bool isSmoking = false;
    std::int32_t burningTimeCastle = 900;  // seconds: the burning that a lost battle starts
    std::int32_t totalBurningTime = 0;
    std::int32_t burningExecutionTime = 0;
    engine::Handle<engine::Object> peaceShield;
    EnumData::PeaceShieldState peaceShieldState{};
    bool isPeaceShieldAcitve = false;  // the dome is shown
    engine::Handle<engine::Object> heroCaptureIndicator;
    std::int32_t heroCapturedCount = 0;
    EnumData::CastleSkins castleSkin = EnumData::CastleSkins::Default;
    std::vector<CastleSkin> castleModels;                   // one model per skin
    engine::Handle<engine::Object> castilloDeOsricVantamo;  // the special account's own castle

    // Applies a castle's record from the map's elements answer.
    void UpdateCastleUI(const UserKingdomDetails& userKingdomDetails);
    void ChooseCastleSkin(EnumData::CastleSkins skin);
    void SetCastleSkin(EnumData::CastleSkins skin);
    void ResetAllCastleModels();
    // The king's castle is the Default model in gold, whatever skin its owner applied.
    void SetKingCastle();
    engine::Object* GetCurrentCastleObject(EnumData::CastleSkins skin) const;

    // Burning: the fire shows from StartBurning until its countdown ends or StopBurning.
    void StartBurning();
    void StopBurning();
    engine::Task BurningTimer(int startTime, int endTime);
    void ToggleBurningAnimation(int executionTime, int totalTime);
    void TurnOnSmoke(bool state);
    void TogglePeaceShield(EnumData::PeaceShieldState state);
    void SetUserCastle(std::string_view puser_id);
    void onWin();
    // A lost battle: a fresh burning of `burningTimeCastle` seconds.
    void onLoose();

    // True when this castle is the signed-in player's.
    bool IsOwnCastle() const;

    // A castle set while the map was hidden burns on from its remaining time when the map is shown.
    void OnEnable() override;

private:
    engine::TaskHandle burning_;
    bool burningEverStarted_ = false;
    double burningEndsAt_ = 0.0;  // game time
};

}  // namespace world
