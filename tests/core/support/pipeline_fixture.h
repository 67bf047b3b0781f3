#pragma once
// An engine with its network, the persistent object with the popup service, and the pipeline, against the
// test peer, whose "/answer" route gives back whatever body and status a test puts in its query.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/data/json_saver.h"
#include "core/frame/make_singleton.h"
#include "core/frame/string_constants.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/net/engine_loop.h"
#include "engine/net/url_encode.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "support/peers/peer_process.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "ui/popups/popup_service_layout.h"

namespace core_test {

class PipelineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { peer = new testing_support::PeerProcess(); }
    static void TearDownTestSuite() {
        delete peer;
        peer = nullptr;
    }

    PipelineTest() {
        engine::ResetFaultCount();
        StringConstants::PRODUCTION_BASE_URL = peer->Http("/");
        core::DashboardManager::hooks() = {};
        dataFolder = std::filesystem::temp_directory_path() /
                     ("vh-core-" + std::to_string(::getpid()) + "-" + std::to_string(++folders));
        std::filesystem::create_directories(dataFolder);
        core::JSONSaver::SetPersistentDataPath(dataFolder);
        loop.engine.GetWorld().RegisterScene(0, "Loading", [](engine::Scene&) {});  // where "Reload" leads
        engine::Object& root = loop.engine.GetWorld().KeptScene().CreateRoot("[Persistent]");
        auto& singleton = root.AddComponent<core::MakeSingleton>();
        popups = &ui::BuildPopupService(root);
        singleton.popUpAndProgressScreenManager = popups;
        popups->onInfoShown.Add([this](std::string_view text) { shown.emplace_back(text); });
        loop.Frame();  // the persistent object wakes
    }
    ~PipelineTest() override {
        EXPECT_EQ(engine::FaultCount(), 0);
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder, ignored);
    }

    // A saved account on the device, or none.
    static void SaveAccount(bool saved) {
        core::JSONSaver::WriteDataToSpecificFile(saved ? R"({"rememberMe":true})" : "",
                                                 EnumData::DataSavers::loginData);
    }

    // The address of an answer that the peer gives back as it stands.
    static std::string Answer(std::string_view body, int status = 200) {
        return engine::WithQuery(peer->Http("/answer"),
                                 {{"body", std::string(body)}, {"status", std::to_string(status)}});
    }
    core::DashboardManager& Pipeline() { return core::DashboardManager::instance(); }
    bool Settle() {
        return loop.RunUntil([this] { return loop.hub.InFlight() == 0; }) && (loop.Frame(), true);
    }
    std::string InfoText() const { return popups->infoPopUpText->Text(); }
    std::string InfoButton() const { return popups->infoButtonText->Text(); }
    std::string ConfirmText() const { return popups->confirmPopUpText->Text(); }

    static testing_support::PeerProcess* peer;
    static inline int folders = 0;
    std::filesystem::path dataFolder;
    net_test::EngineLoop loop;
    ui::PopUpAndProgressScreenManager* popups = nullptr;
    std::vector<std::string> shown;  // every info message, in order
};
inline testing_support::PeerProcess* PipelineTest::peer = nullptr;

}  // namespace core_test
