#pragma once
// Small scene components: the fixed screen resolution, a button's restart, and the scene loader kept across
// loads. The start-up loads its own scenes; these serve the scenes' buttons.

#include <string_view>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace core {

class Resolution final : public engine::Component {
public:
    void Start() override;
};

class RestartGame final : public engine::Component {
public:
    void RestartGameNow();
};

class GameSceneManager final : public engine::Component {
public:
    static inline engine::Handle<GameSceneManager> instance;
    static inline bool isSplashScreenLoaded = false;
    static constexpr std::string_view Gameplay = "MainGameplay";

    void Awake() override;
    void LoadSplashScreenScene();
    void LoadGamePlayScene();

private:
    engine::Task LoadGamePlaySceneCor();
};

}  // namespace core
