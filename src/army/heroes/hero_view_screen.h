#pragma once
// The rename of the player's hero, paid with a "ChangeHeroName" voucher. The server judges the name; the
// screen only keeps Done off while the name is empty.

#include <string>

#include "core/frame/identity.h"
#include "engine/base/handle.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"

namespace progression {
class ShopItemScript;
}

namespace army {

class HeroViewScreen final : public core::BaseScreen {
public:
    using core::BaseScreen::BaseScreen;

    engine::Handle<engine::Label> heroName;
    engine::Handle<engine::Button> done;
    engine::Handle<engine::InputField> nameInput;

    void Start() override;

    void OnValueChanged(const std::string& newName);
    void changeName(engine::InputField& pname);

private:
    void PostRename(const std::string& name, const std::string& shopId, const std::string& type,
                    const engine::Handle<progression::ShopItemScript>& owned);
};

}  // namespace army
