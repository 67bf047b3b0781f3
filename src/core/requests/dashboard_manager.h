#pragma once
// The one object that talks to the game server's REST API, and the signed-in state that every request needs.
// It lives for the whole run, across every scene load and log-out.
//
// Each request is a frame task of this object: the progress circle, a 60-second time-out, the transfer, the
// answer's envelope, the server's message where the entry point shows it, and the caller's callback only when
// the server reports success. Every failure reaches the player by the ladder of popups, whose buttons reload
// the client, log out or close. A callback is bound to its owner and is not run for a request that left before
// a reload or log-out, so an old answer can't fill the next run's managers.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/frame/callbacks.h"
#include "core/requests/dashboard_info.h"
#include "engine/net/url_encode.h"
#include "engine/scene/component.h"

namespace core {

struct RequestFlavour;

class DashboardManager final : public engine::Component {
public:
    // What the pipeline asks of other topics, filled when the client is put together.
    struct Hooks {
        std::function<bool()> researchScreenOpen;                // the research screen is up: popups go above its book
        std::function<std::optional<int>()> tutorialCheckPoint;  // the tutorial's step, none without a tutorial
    };
    static Hooks& hooks();

    // The one pipeline of the run, made on first use and kept across scene loads.
    static DashboardManager& instance();
    // The pipeline if it exists; for code that may run before the first request.
    static DashboardManager* existing();

    // The signed-in state.
    std::string logInToken;
    std::string userName;
    std::string logIn_id;
    std::string kingdomName;
    std::string kingdomID;
    bool isKing = false;
    bool isTutorialShown = false;
    int tutorialStep = 0;
    int currentCastleSkin = 0;
    std::vector<int> unlockedCastleSkins;
    DashboardInfo dashBoardInfo;
    std::string token;  // the device's push token
    bool tutorialGettingSettingDone = false;
    float apiTimeOutDuration = 60.0f;
    bool isConnectedToSocket = false;
    bool isMainLoadingComplete = false;

    // The entry points. Addresses are full (base and path, with any query). GETs take the header's value
    // before its name, POSTs after it.
    void GetAPIRequestFiringVessaAction(const std::string& apiUrl, const std::string& header,
                                        std::string_view headerKey, ResponseHandlerDelegate onComplete);
    void GetRequest(const std::string& apiUrl, const std::string& header, std::string_view headerKey,
                    std::shared_ptr<IResponse<std::string>> callBack);
    void GetRequest(const std::string& apiUrl, const std::string& header, std::string_view headerKey,
                    ResponseHandlerDelegate pCallBack);
    // A form POST; the header goes only when `headerKey` is given.
    void SendRequestMaster(const std::string& apiUrl, std::string_view headerKey, const std::string& header,
                           const engine::WebForm& dataForm, std::shared_ptr<IResponse<std::string>> callback);
    void SendRequestMaster(const std::string& apiUrl, std::string_view headerKey, const std::string& header,
                           const engine::WebForm& dataForm, ResponseHandlerDelegate pcallback);
    // `onFailure`, when given, runs when the request fails in any way, after the failure's popups.
    void SendRequestMasterOld(const std::string& apiUrl, std::string_view headerKey, const std::string& header,
                              const engine::WebForm& dataForm, ResponseHandlerDelegate onComplete,
                              std::function<void()> onFailure = {});
    // The same request, for endpoints that start it as their own frame task.
    engine::Task ProcessRequestMasterOld(std::string apiUrl, std::string headerKey, std::string header,
                                         engine::WebForm dataForm, ResponseHandlerDelegate onComplete);
    // A JSON POST with the login token, whatever `tokenKey` and `tokenValue` say.
    void SendRequestRaw(const std::string& apiUrl, std::string_view tokenKey, const std::string& tokenValue,
                        const std::string& jsonData, std::shared_ptr<IResponse<std::string>> callBack);
    void SendRequestRaw(const std::string& apiUrl, std::string_view tokenKey, const std::string& tokenValue,
                        const std::string& jsonData, ResponseHandlerDelegate pcallback);
    void SendRequestRawOld(const std::string& apiUrl, std::string_view tokenKey, const std::string& tokenValue,
                           const std::string& jsonData, ResponseHandlerDelegate onComplete);
    // A static file: no header, no progress circle, no envelope. An empty body, an error status or no answer at
    // all shows the download popup instead of calling on.
    void GetDownloadAssets(const std::string& assetUrl, std::shared_ptr<IResponse<std::string>> callback,
                           ResponseHandlerDelegate onComplete);

    // The popup of a static file that did not come: "Reload" restarts the client.
    void ShowDownloadFailed();

    void SetTutorialStepCount(int currentIndex);
    bool IsKingdomURL(std::string_view apiURL) const;

    void StartTimeOut(std::string messageToDisplay);
    // After the pipeline's time-out length: game time stops, the loading stops, "Reload" is offered.
    engine::Task TimeOutTimer(std::string timeOutMessage);
    void StopTimeOut();
    void ReLoadGame();
    // Every request in flight (their callbacks never run), every time-out, and the waiting part of a reload.
    void StopAllServerCoroutines();

    // Requests of this run: a reload or log-out starts a new one.
    std::uint64_t Generation() const { return generation_; }
    void BeginNewRun() { ++generation_; }

    void Awake() override;

private:
    engine::Task RunRequest(const RequestFlavour* flavour, std::shared_ptr<class PendingRequest> request);
    engine::Task RefreshGameDataCor();
    engine::Task DownloadCor(std::string assetUrl, std::shared_ptr<IResponse<std::string>> callback,
                             ResponseHandlerDelegate onComplete);
    void Launch(const RequestFlavour& flavour, std::shared_ptr<PendingRequest> request);
    void RunLadder(const RequestFlavour& flavour, const std::string& message);
    void TutorialStepHook();

    std::uint64_t generation_ = 0;
};

}  // namespace core
