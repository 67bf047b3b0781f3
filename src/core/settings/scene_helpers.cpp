#include "core/settings/scene_helpers.h"

#include "core/frame/device_services.h"
#include "engine/engine.h"
#include "engine/scene/object.h"

namespace core {
namespace {

constexpr int kLoadingScene = 0;
constexpr int kGameplayScene = 2;

}  // namespace

void Resolution::Start() {
    if (DeviceServices::Get().setResolution) DeviceServices::Get().setResolution(1080, 1920, true);
}

void RestartGame::RestartGameNow() { engine::GetWorld().LoadScene(kLoadingScene, engine::LoadMode::Single); }

void GameSceneManager::Awake() {
    instance = engine::Handle<GameSceneManager>(*this);
    engine::Object* root = &Owner();
    while (root->Parent() != nullptr) root = root->Parent();
    engine::GetWorld().KeepAcrossLoads(*root);
}

void GameSceneManager::LoadSplashScreenScene() {
    engine::GetWorld().LoadScene(kLoadingScene, engine::LoadMode::Single);
}

void GameSceneManager::LoadGamePlayScene() { StartTask(LoadGamePlaySceneCor(), "LoadGamePlayScene"); }

engine::Task GameSceneManager::LoadGamePlaySceneCor() {
    // "MainGameplay" is the gameplay scene, build index 2. The scene loaded last is the active one, so once it
    // is loaded and the frame has ended it is active without more ado.
    auto load = engine::GetWorld().LoadScene(kGameplayScene, engine::LoadMode::Additive);
    while (!load->IsDone()) co_await engine::NextFrame();
    co_await engine::EndOfFrame();
}

}  // namespace core
