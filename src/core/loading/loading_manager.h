#pragma once
// The loading scene's manager: it brings the client from a cold start to a running world. First the static
// tables (the version list, then each outdated table under the download bar), then the queue of start-up tasks
// one after another under the loading bar, then the world: the loading scene unloads itself.
//
// The queue's rows are the game's start-up table (`Table`), given when the client is put together.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/loading/startup_task.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace core {

class ProgressBarScript;

class LoadingManager final : public engine::Component {
public:
    using TaskList = std::deque<std::function<void()>>;

    static inline engine::Handle<LoadingManager> instance;
    // The start-up table in queue order; both first rows (a saved account, a manual login) are in it.
    static std::vector<StartupTask>& Table();

    float timeOutDuration = 60.0f;
    float sceneLoadingTimeOutDuration = 60.0f;
    engine::Handle<engine::Label> progressStatusText;
    engine::Handle<engine::Label> progressPercentageText;
    engine::Handle<engine::Image> loadingFillImage;
    float pseudoFillSpeed = 6.0f;
    TaskList megaTaskList;
    int totalTaskCount = 0;
    bool loadingBarFull = false;

    // The static-data phase.
    engine::Handle<engine::Object> downloadProgressBar;
    engine::Handle<ProgressBarScript> progressBarObject;
    TaskList megaDownloadTaskList;
    std::vector<bool> updateFlags;  // by table, in download order

    void Awake() override;
    void Start() override;

    // Static data.
    void Downloader();
    void MegaDownloader(TaskList& taskList);
    void AssignDownloadState(std::string_view status);

    // The start-up queue.
    void MegaInit(bool isFromLogin);
    void MegaLoading(TaskList taskList);
    void AssignLoadingStatus(std::string_view targetStatusText);
    void UpdateProgress(bool isPseudoFill);
    // What the queue has left, for tests and the driver.
    std::size_t Remaining() const { return megaTaskList.size(); }
    // The task running now, or null (waiting for a manual login, or past the last task).
    const StartupTask* Running() const { return running_; }
    // A refusal whose popup would only close leaves the start-up stuck: what its button does instead (the login
    // scene while logging in by itself, a reload while fetching), or nothing when the start-up isn't waiting.
    struct RefusalButton {
        std::string_view caption;
        std::function<void()> action;
    };
    RefusalButton CloseOnlyRefusalAction();
    void ShowLoginScene();

private:
    engine::Task DownloadCor(std::size_t table);
    engine::Task UpdateDownloader();
    void RunTask(const StartupTask& task);
    engine::Task TaskCor(const StartupTask* task);
    engine::Task AuthenticateUserCor(const StartupTask* task);
    engine::Task AuthenticationSuccessTasksCor(const StartupTask* task);
    engine::Task LoadGameplaySceneCor(const StartupTask* task);
    engine::Task ConnectToSocketCor(const StartupTask* task);
    engine::TaskHandle BeginTask(const StartupTask& task, bool isPseudoFill, bool isSceneLoadingTimeout);
    engine::Task StartCor(std::string cor2Stop, std::string timeOutMessage, bool isPseudoFill,
                          bool isSceneLoadingTimeout);
    engine::Task PseudoFillCor(float targetFillAmount);
    engine::Task FinCor(engine::TaskHandle timeOutCor);
    engine::Task OpenLoginScene();
    float Target() const;
    void Percent(float fill);
    float Fill() const;
    void SetFill(float fill);

    const StartupTask* running_ = nullptr;
};

}  // namespace core
