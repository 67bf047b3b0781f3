// The loading manager's first phase: the version list decides which tables are outdated; those download one
// after another under the download bar, the others are read from their files, and the new version list is saved
// only once the last download has arrived.
#include "core/data/game_statics_manager.h"
#include "core/data/json_saver.h"
#include "core/loading/loading_manager.h"
#include "core/loading/progress_bar_script.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"

namespace core {

void LoadingManager::Start() {
    GameStaticsManager& statics = GameStaticsManager::Instance();
    statics.GetVersionUpdate(std::make_shared<GameStaticsManager::UpdateStatsVersion>(statics));
}

void LoadingManager::Downloader() {
    GameStaticsManager& statics = GameStaticsManager::Instance();
    const std::vector<StaticTable>& tables = GameStaticsManager::Tables();
    updateFlags.resize(tables.size(), true);
    for (std::size_t i = 0; i < tables.size(); ++i) {
        // A stored table that can't be read counts as absent, and comes again.
        if (!updateFlags[i] && !statics.GetFromLocalData(tables[i])) updateFlags[i] = true;
        if (updateFlags[i])
            megaDownloadTaskList.push_back([this, i] {
                StopTask(std::string(GameStaticsManager::Tables()[i].downloadTask) + "Cor");
                StartTask(DownloadCor(i), std::string(GameStaticsManager::Tables()[i].downloadTask) + "Cor");
            });
    }
    MegaDownloader(megaDownloadTaskList);
}

void LoadingManager::MegaDownloader(TaskList& taskList) {
    if (!taskList.empty()) {
        std::function<void()> next = std::move(taskList.front());
        taskList.pop_front();
        next();
        return;
    }
    engine::Log("Finished Downloading..");
    JSONSaver::WriteDataToSpecificFile(GameStaticsManager::Instance().versionStringCacheData,
                                       EnumData::DataSavers::versionUpdate);
    if (engine::Object* bar = downloadProgressBar.TryGet()) bar->SetActive(false);
    MegaInit(false);
}

void LoadingManager::AssignDownloadState(std::string_view status) {
    engine::Object* bar = downloadProgressBar.TryGet();
    if (bar == nullptr) return;
    if (!bar->ActiveSelf()) bar->SetActive(true);
    if (!progressBarObject) {
        progressBarObject = bar->GetComponent<ProgressBarScript>();
        if (ProgressBarScript* script = progressBarObject.TryGet()) {
            script->totalStepCount = static_cast<int>(megaDownloadTaskList.size()) + 1;
        }
    }
    if (ProgressBarScript* script = progressBarObject.TryGet()) script->InitialiseDownloadData(status);
}

engine::Task LoadingManager::DownloadCor(std::size_t table) {
    GameStaticsManager& statics = GameStaticsManager::Instance();
    AssignDownloadState(GameStaticsManager::Tables()[table].status);
    statics.GetStatsDataFromMainServer(table);
    while (!statics.Done(table)) co_await engine::NextFrame();
    co_await UpdateDownloader();
}

engine::Task LoadingManager::UpdateDownloader() {
    if (ProgressBarScript* script = progressBarObject.TryGet()) co_await script->UpdateProgressBar();
    MegaDownloader(megaDownloadTaskList);
}

}  // namespace core
