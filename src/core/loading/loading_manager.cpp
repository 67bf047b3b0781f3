#include "core/loading/loading_manager.h"

#include <algorithm>
#include <cmath>

#include "core/account/account_requests.h"
#include "core/frame/make_singleton.h"
#include "core/frame/string_constants.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/sound/sound_manager.h"

namespace core {
namespace {

constexpr int kLoadingScene = 0;
constexpr int kLoginScene = 1;
constexpr int kGameplayScene = 2;
constexpr float kEaseThreshold = 0.02f;

}  // namespace

std::vector<StartupTask>& LoadingManager::Table() {
    static std::vector<StartupTask> table;
    return table;
}

void LoadingManager::Awake() { instance = engine::Handle<LoadingManager>(*this); }

// ---- the start-up queue

void LoadingManager::MegaInit(bool isFromLogin) {
    DashboardManager& dashboard = DashboardManager::instance();
    dashboard.isMainLoadingComplete = false;
    dashboard.isConnectedToSocket = false;
    engine::Time().timeScale = 1.0f;
    TaskList queue;
    const StartupStep first = isFromLogin ? StartupStep::AuthenticationSuccess : StartupStep::AuthenticateUser;
    const std::vector<StartupTask>& table = Table();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const StartupStep step = table[i].step;
        const bool firstRow = step == StartupStep::AuthenticateUser || step == StartupStep::AuthenticationSuccess;
        if (firstRow && step != first) continue;
        queue.push_back([this, i] { RunTask(Table()[i]); });
    }
    MegaLoading(std::move(queue));
}

void LoadingManager::MegaLoading(TaskList taskList) {
    megaTaskList = std::move(taskList);
    totalTaskCount = static_cast<int>(megaTaskList.size());
    if (megaTaskList.empty()) return;
    std::function<void()> next = std::move(megaTaskList.front());
    megaTaskList.pop_front();
    next();
}

void LoadingManager::AssignLoadingStatus(std::string_view targetStatusText) {
    if (engine::Label* status = progressStatusText.TryGet()) status->SetText(targetStatusText);
}

void LoadingManager::RunTask(const StartupTask& task) {
    running_ = &task;
    switch (task.step) {
        case StartupStep::AuthenticateUser:
            StartTask(AuthenticateUserCor(&task), task.frameTask);
            break;
        case StartupStep::AuthenticationSuccess:
            StartTask(AuthenticationSuccessTasksCor(&task), task.frameTask);
            break;
        case StartupStep::LoadGameplayScene:
            StartTask(LoadGameplaySceneCor(&task), task.frameTask);
            break;
        case StartupStep::ConnectSocket:
            StartTask(ConnectToSocketCor(&task), task.frameTask);
            break;
        case StartupStep::Fetch:
        case StartupStep::NoWait:
            StartTask(TaskCor(&task), task.frameTask);
            break;
    }
}

engine::TaskHandle LoadingManager::BeginTask(const StartupTask& task, bool isPseudoFill, bool isSceneLoadingTimeout) {
    engine::TaskHandle step = StartTask(
        StartCor(std::string(task.frameTask), std::string(task.timeOutMessage), isPseudoFill, isSceneLoadingTimeout));
    AssignLoadingStatus(task.status);
    return step;
}

engine::Task LoadingManager::TaskCor(const StartupTask* task) {
    engine::TaskHandle step = BeginTask(*task, true, false);
    if (task->operation) task->operation();
    if (task->step != StartupStep::NoWait) {
        while (!(task->done && task->done())) co_await engine::NextFrame();
    }
    StartTask(FinCor(step));
}

engine::Task LoadingManager::AuthenticateUserCor(const StartupTask* task) {
    engine::TaskHandle step = BeginTask(*task, true, false);
    const bool sent = AccountRequests::Instance().CheckForAutoLogin();
    if (sent) {
        while (!(task->done && task->done())) co_await engine::NextFrame();
        StartTask(FinCor(step));
        co_return;
    }
    StopTask(step);
    co_await OpenLoginScene();
}

engine::Task LoadingManager::OpenLoginScene() {
    running_ = nullptr;
    if (engine::GetWorld().FindScene(kLoginScene) != nullptr) co_return;
    auto load = engine::GetWorld().LoadScene(kLoginScene, engine::LoadMode::Additive);
    while (!load->IsDone()) co_await engine::NextFrame();
}

void LoadingManager::ShowLoginScene() { StartTask(OpenLoginScene(), "OpenLoginScene"); }

engine::Task LoadingManager::AuthenticationSuccessTasksCor(const StartupTask* task) {
    engine::TaskHandle step = BeginTask(*task, true, false);
    if (engine::GetWorld().FindScene(kLoginScene) != nullptr) {
        auto unload = engine::GetWorld().UnloadScene(kLoginScene);
        while (!unload->IsDone()) co_await engine::NextFrame();
    }
    StartTask(FinCor(step));
}

engine::Task LoadingManager::LoadGameplaySceneCor(const StartupTask* task) {
    engine::TaskHandle step = BeginTask(*task, false, true);
    const float target = Target();
    const float initial = Fill();
    AssignLoadingStatus(task->status);
    auto load = engine::GetWorld().LoadScene(kGameplayScene, engine::LoadMode::Additive);
    while (!load->IsDone()) {
        const float progress = load->Progress();
        Percent(Fill());
        AssignLoadingStatus(std::string(task->status) +
                            std::to_string(static_cast<int>(std::floor(progress / 0.9f * 100.0f))) + "%");
        SetFill(initial + progress / 0.9f * (target - initial));
        co_await engine::NextFrame();
    }
    SetFill(target);
    Percent(target);
    StartTask(FinCor(step));
}

engine::Task LoadingManager::ConnectToSocketCor(const StartupTask* task) {
    engine::TaskHandle step = BeginTask(*task, true, false);
    DashboardManager& dashboard = DashboardManager::instance();
    engine::TaskHandle timeOut = StartTask(dashboard.TimeOutTimer(std::string(StringConstants::APIHIT_TIMEDOUT)));
    if (task->operation) task->operation();
    while (!dashboard.isConnectedToSocket) co_await engine::NextFrame();
    StopTask(timeOut);
    StartTask(FinCor(step));
}

engine::Task LoadingManager::StartCor(std::string cor2Stop, std::string timeOutMessage, bool isPseudoFill,
                                      bool isSceneLoadingTimeout) {
    UpdateProgress(isPseudoFill);
    // Nothing follows the end of the wait: a task that never completes leaves the screen waiting on it.
    co_await engine::RealSeconds(isSceneLoadingTimeout ? sceneLoadingTimeOutDuration : timeOutDuration);
    engine::Log("start-up: {} is still waiting ({})", cor2Stop, timeOutMessage);
}

float LoadingManager::Target() const {
    if (totalTaskCount <= 0) return 1.0f;
    return 1.0f - static_cast<float>(megaTaskList.size()) / static_cast<float>(totalTaskCount);
}

void LoadingManager::UpdateProgress(bool isPseudoFill) {
    if (isPseudoFill) StartTask(PseudoFillCor(Target()));
}

engine::Task LoadingManager::PseudoFillCor(float targetFillAmount) {
    // Forward only, and only while at least the threshold short of the target. Without its bar there is nothing
    // to move, but the last easing still gives the full bar its second, or the world would never be entered.
    while (loadingFillImage && targetFillAmount - Fill() >= kEaseThreshold) {
        const float fill = Fill();
        Percent(fill);
        const float t = std::clamp(engine::Time().fixedDeltaTime * pseudoFillSpeed, 0.0f, 1.0f);
        SetFill(fill + (targetFillAmount - fill) * t);
        co_await engine::NextFrame();
    }
    if (targetFillAmount != 1.0f) co_return;
    SetFill(1.0f);
    if (engine::Label* percent = progressPercentageText.TryGet()) percent->SetText("100%");
    co_await engine::RealSeconds(1.0);
    loadingBarFull = true;
}

engine::Task LoadingManager::FinCor(engine::TaskHandle timeOutCor) {
    StopTask(timeOutCor);
    if (!megaTaskList.empty()) {
        std::function<void()> next = std::move(megaTaskList.front());
        megaTaskList.pop_front();
        AssignLoadingStatus("Loading...");
        next();
        co_return;
    }
    running_ = nullptr;
    while (!loadingBarFull) co_await engine::NextFrame();
    auto unload = engine::GetWorld().UnloadScene(kLoadingScene);
    AssignLoadingStatus("Entering world...");
    DashboardManager& dashboard = DashboardManager::instance();
    if (!dashboard.isTutorialShown && dashboard.tutorialStep == 0) {
        if (ui::SoundManager* sound = MakeSingleton::Sound())
            sound->PlaySound(art::AllGameAudioNames::TutorialBeginSound);
    }
    dashboard.isMainLoadingComplete = true;
    while (!unload->IsDone()) co_await engine::NextFrame();
}

LoadingManager::RefusalButton LoadingManager::CloseOnlyRefusalAction() {
    if (running_ == nullptr) return {"Ok", {}};
    if (running_->step == StartupStep::AuthenticateUser) {
        return {"Ok", engine::Bind(*this, &LoadingManager::ShowLoginScene)};
    }
    if (running_->step == StartupStep::Fetch) {
        return {"Reload", [] {
                    if (DashboardManager* dashboard = DashboardManager::existing()) dashboard->ReLoadGame();
                }};
    }
    return {"Ok", {}};
}

void LoadingManager::Percent(float fill) {
    if (engine::Label* percent = progressPercentageText.TryGet()) {
        percent->SetText(std::to_string(static_cast<int>(std::lround(fill * 100.0f))) + "%");
    }
}

float LoadingManager::Fill() const {
    const engine::Image* image = loadingFillImage.TryGet();
    return image != nullptr ? image->fillAmount : 0.0f;
}

void LoadingManager::SetFill(float fill) {
    if (engine::Image* image = loadingFillImage.TryGet()) image->fillAmount = fill;
}

}  // namespace core
