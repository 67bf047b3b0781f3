#pragma once
// An early VIP screen kept beside VIPManager: placeholder levels, validity offers and point packs, and a stack
// of its screens. Nothing else in the game reaches it; it is built only where a scene places it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "engine/json/json_fields.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace EnumData {
enum class CurrencyType : std::int32_t { Gold = 0, RoyaltyPoints = 1 };
VH_JSON_ENUM(CurrencyType, Gold, RoyaltyPoints)
}  // namespace EnumData

namespace progression {

struct VipLevel {
    std::int32_t vipPointsRequired = 0;
    bool vipUnlocked = false;
    std::int32_t vipLevelNumber = 0;
};

struct VipSub {
    std::int32_t own = 0;
    std::int64_t time = 0;
    std::string title;
    std::string description;
    EnumData::CurrencyType currencyType = EnumData::CurrencyType::Gold;
    std::int32_t currencyRequired = 0;
};

struct VipPointsPack {
    std::int32_t vipPoints = 0;
    std::string title;
    std::string description;
    EnumData::CurrencyType currencyType = EnumData::CurrencyType::Gold;
    std::int32_t currencyRequired = 0;
};

class VipManager final : public engine::Component {
public:
    using RowTemplate = std::function<engine::Object&(engine::Object& parent)>;

    static inline engine::Handle<VipManager> instance;

    std::int32_t currentLevel = 0;
    std::int32_t currentPoints = 0;
    std::vector<VipLevel> levels;
    std::vector<VipSub> subscriptions;
    std::vector<VipPointsPack> pointPacks;
    // Row templates by name: "VipLevelIcon", "VipActivate" and "VipPack".
    RowTemplate VipLevelIcon;
    RowTemplate VipActivate;
    RowTemplate VipPack;
    engine::Handle<engine::Object> vipMainContent;
    engine::Handle<engine::Object> vipSubscriptionContent;
    engine::Handle<engine::Object> vipPointsContent;
    std::vector<engine::Handle<engine::Object>> screenStack;

    void Awake() override;
    // Shows a screen and puts it on the stack; the last one is hidden and taken off again (nothing when empty).
    void screenPush(engine::Object& screen);
    void screenPop();
    // One validity offer's row text: title, description, owned count and price.
    static std::vector<std::string> VipActivateTexts(const VipSub& offer);

private:
    void FillPlaceholders();
    void MakeRows();
};

}  // namespace progression
