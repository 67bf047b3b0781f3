/*
 * Runs the game's server requests as frame tasks. The public entry points choose a flavour row and
 * build a pending request; most then go through Launch, which stamps the request with the current
 * generation and starts RunRequest. There the progress circle, the time-out, the transfer and the
 * envelope follow one another, ending in the callback or in the failure popups. Static files take
 * a shorter path of their own with the same time-out. The generation counter ties both together: a
 * reload raises it, and an answer stamped with an older number no longer reaches its callback.
 */
#include "core/requests/dashboard_manager.h"

#include "core/account/account_requests.h"
#include "core/frame/api_const.h"
#include "core/frame/make_singleton.h"
#include "core/frame/number_remover.h"
#include "core/frame/string_constants.h"
#include "core/loading/loading_manager.h"
#include "core/requests/pending_request.h"
#include "core/requests/request_flavour.h"
#include "core/settings/game_state_script.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/json/json_io.h"
#include "engine/net/web_request.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "ui/sound/sound_manager.h"

namespace core {
namespace {

using ui::PopUpAndProgressScreenManager;

// Order values passed along with the progress circle; the research value is also given to the
// popup screen, so that both are raised together.
constexpr int kProgressOrdinary = 10;
constexpr int kProgressHidden = 22;
constexpr int kProgressResearch = 400;
constexpr int kLoginScene = 1;

// Differs only by its capital from the class's instance(): this one merely stores the handle, that
// one creates the object when the handle yields nothing.
engine::Handle<DashboardManager>& Instance() {
    static engine::Handle<DashboardManager> pipeline;
    return pipeline;
}

PopUpAndProgressScreenManager* Popups() { return MakeSingleton::Popups(); }

// Does nothing while there is no popup manager, so callers need no test of their own.
void ShowProgress(bool show, int order) {
    if (PopUpAndProgressScreenManager* popups = Popups()) popups->ToggleCircularProgressScreen(show, order);
}

// The account endpoints' answers carry the login token: they are never written to the log.
bool IsAccountPath(std::string_view path) {
    // An exact match on what PathOf leaves. A further endpoint whose answer carries a token has to
    // be added here to stay out of the log.
    return path == "api/login" || path == "api/signup" || path == "api/forgetpassword" || path == "api/changepassword";
}

std::string PathOf(std::string_view apiUrl) {
    const std::string& base = StringConstants::PRODUCTION_BASE_URL;
    // The base followed by "api/login" gives "api/login"; an address that does not begin with the
    // base comes back whole.
    if (apiUrl.starts_with(base)) return std::string(apiUrl.substr(base.size()));
    return std::string(apiUrl);
}

}  // namespace

DashboardManager::Hooks& DashboardManager::hooks() {
    // Built on the first call and independent of the pipeline object, so hooks can be filled in
    // before any pipeline exists. Either may stay empty; the callers test before they call.
    static Hooks registered;
    return registered;
}

DashboardManager& DashboardManager::instance() {
    if (DashboardManager* pipeline = Instance().TryGet()) return *pipeline;
    // The kept scene matters for the reload: RefreshGameDataCor loads a scene in Single mode from
    // a task of this very object, which has to outlive that load.
    engine::Object& object = engine::GetWorld().KeptScene().CreateRoot("[DashboardManager]");
    DashboardManager& pipeline = object.AddComponent<DashboardManager>();
    Instance() = engine::Handle<DashboardManager>(pipeline);
    return pipeline;
}

DashboardManager* DashboardManager::existing() { return Instance().TryGet(); }

void DashboardManager::Awake() {
    apiTimeOutDuration = 60.0f;
    dashBoardInfo = {};
}

bool DashboardManager::IsKingdomURL(std::string_view apiURL) const {
    // The first two addresses are compared after NumRemover has been applied, the third as it
    // stands. RunRequest asks this only for requests without a body, and a match keeps the
    // ordinary progress circle away.
    const std::string rest = PathOf(apiURL);
    const std::string digitless = NumberRemover::NumRemover(rest);
    if (digitless == APIConst::GET_KINGDOM_ELEMENTS_COORDINATES_FULL || digitless == APIConst::GET_TREES_API_FULL) {
        return true;
    }
    return rest == "api/auth/getthekingdomviewbigareas";
}

// ---- entry points

void DashboardManager::Launch(const RequestFlavour& flavour, std::shared_ptr<PendingRequest> request) {
    // Stamped at launch and not when the answer comes. A request launched in generation 3 and
    // answered after a reload has made it 4 no longer matches, so its callback is skipped.
    request->generation = generation_;
    request->path = PathOf(request->url);
    StartTask(RunRequest(&flavour, std::move(request)));
}

void DashboardManager::GetAPIRequestFiringVessaAction(const std::string& apiUrl, const std::string& header,
                                                      std::string_view headerKey, ResponseHandlerDelegate onComplete) {
    Launch(flavours::kTextGet, PendingRequest::Get(apiUrl, headerKey, header, std::move(onComplete)));
}

void DashboardManager::GetRequest(const std::string& apiUrl, const std::string& header, std::string_view headerKey,
                                  std::shared_ptr<IResponse<std::string>> callBack) {
    // Tell wraps the response object as a plain callback, so both overloads end in the same code
    // in RunRequest.
    Launch(flavours::kGet, PendingRequest::Get(apiUrl, headerKey, header, PendingRequest::Tell(std::move(callBack))));
}

void DashboardManager::GetRequest(const std::string& apiUrl, const std::string& header, std::string_view headerKey,
                                  ResponseHandlerDelegate pCallBack) {
    Launch(flavours::kGet, PendingRequest::Get(apiUrl, headerKey, header, std::move(pCallBack)));
}

void DashboardManager::SendRequestMaster(const std::string& apiUrl, std::string_view headerKey,
                                         const std::string& header, const engine::WebForm& dataForm,
                                         std::shared_ptr<IResponse<std::string>> callback) {
    Launch(flavours::kForm,
           PendingRequest::Form(apiUrl, headerKey, header, dataForm, PendingRequest::Tell(std::move(callback))));
}

void DashboardManager::SendRequestMaster(const std::string& apiUrl, std::string_view headerKey,
                                         const std::string& header, const engine::WebForm& dataForm,
                                         ResponseHandlerDelegate pcallback) {
    Launch(flavours::kForm, PendingRequest::Form(apiUrl, headerKey, header, dataForm, std::move(pcallback)));
}

void DashboardManager::SendRequestMasterOld(const std::string& apiUrl, std::string_view headerKey,
                                            const std::string& header, const engine::WebForm& dataForm,
                                            ResponseHandlerDelegate onComplete, std::function<void()> onFailure) {
    auto request = PendingRequest::Form(apiUrl, headerKey, header, dataForm, std::move(onComplete));
    // Must be set before Launch, which takes the request over.
    request->onFailure = std::move(onFailure);
    Launch(flavours::kFormOld, std::move(request));
}

// The parameters are taken by value because a coroutine can go on after the caller's own arguments
// are gone.
engine::Task DashboardManager::ProcessRequestMasterOld(std::string apiUrl, std::string headerKey, std::string header,
                                                       engine::WebForm dataForm, ResponseHandlerDelegate onComplete) {
    auto request = PendingRequest::Form(apiUrl, headerKey, header, dataForm, std::move(onComplete));
    // The same two stamps that Launch makes, needed here because this path awaits RunRequest
    // directly. The caller's task therefore goes on only when the whole request is through,
    // failure popups included.
    request->generation = generation_;
    request->path = PathOf(request->url);
    co_await RunRequest(&flavours::kFormOld, std::move(request));
}

void DashboardManager::SendRequestRaw(const std::string& apiUrl, std::string_view, const std::string&,
                                      const std::string& jsonData, std::shared_ptr<IResponse<std::string>> callBack) {
    Launch(flavours::kJson,
           PendingRequest::Json(apiUrl, logInToken, jsonData, PendingRequest::Tell(std::move(callBack))));
}

void DashboardManager::SendRequestRaw(const std::string& apiUrl, std::string_view, const std::string&,
                                      const std::string& jsonData, ResponseHandlerDelegate pcallback) {
    Launch(flavours::kJson, PendingRequest::Json(apiUrl, logInToken, jsonData, std::move(pcallback)));
}

void DashboardManager::SendRequestRawOld(const std::string& apiUrl, std::string_view, const std::string&,
                                         const std::string& jsonData, ResponseHandlerDelegate onComplete) {
    Launch(flavours::kJsonOld, PendingRequest::Json(apiUrl, logInToken, jsonData, std::move(onComplete)));
}

// ---- the request task

engine::Task DashboardManager::RunRequest(const RequestFlavour* entry, std::shared_ptr<PendingRequest> request) {
    const RequestFlavour& flavour = *entry;  // one of the constant rows: it outlives every request
    // A random tag that links the log lines of one request. Two requests can draw the same number,
    // so nothing but the log may rest on it.
    const auto number = engine::Current().Rand().Range(std::int64_t{0}, std::int64_t{1000000});
    const bool map = flavour.body == RequestBody::None && IsKingdomURL(request->url);
    if (!map) ShowProgress(true, kProgressOrdinary);
    // These calls repeat the toggle with a growing order: 10 from the line above, 22 if the login
    // scene is loaded, 400 if the research screen is open.
    if (flavour.progress == ProgressCircle::LoginAware) {
        if (engine::GetWorld().FindScene(kLoginScene) != nullptr) ShowProgress(true, kProgressHidden);
        if (hooks().researchScreenOpen && hooks().researchScreenOpen()) {
            ShowProgress(true, kProgressResearch);
            if (PopUpAndProgressScreenManager* popups = Popups())
                popups->ChangePopUpScreenSortingOrder(kProgressResearch);
        }
    }
    engine::Log("\x1b[36m[request {}] {} {}\x1b[0m", number, flavour.name, request->path);

    std::shared_ptr<engine::WebRequest> transfer = request->Build();
    // The timer starts before the send and is stopped once the transfer ends, whether it succeeded
    // or not. If the timer fires first, it stops this object's tasks, so this one ends at the wait
    // and nothing below it runs.
    StartTimeOut(std::string(StringConstants::APIHIT_TIMEDOUT));
    transfer->Send();
    co_await engine::OperationEnd{transfer};
    StopTimeOut();

    const std::string& body = transfer->Text();
    // An error does not end the request here. After this popup the body is still read as an
    // envelope, so a refusal sent with an error status brings its own message to the ladder, while
    // a body that is not JSON arrives there with an empty message.
    if (transfer->IsNetworkError() || transfer->IsHttpError()) {
        const bool network = transfer->IsNetworkError();
        std::string text(network ? flavour.networkError : flavour.httpError);
        // An HTTP error's text always ends with the path; a network error's does so only if the
        // flavour asks for it.
        if (!network || flavour.pathAfterNetwork) text += request->path;
        engine::LogError("request {}: {} ({})", number, text,
                         network ? transfer->Error() : std::to_string(transfer->ResponseCode()));
        if (PopUpAndProgressScreenManager* popups = Popups()) {
            popups->LoadInfoPopUp(text, flavour.transportButton, engine::Bind(*this, &DashboardManager::ReLoadGame));
        }
    }
    // HiddenAfterLadder keeps the circle up until the callback or the ladder is through; the other
    // flavours lose it here, before the server's message is shown.
    if (!map && flavour.progress != ProgressCircle::HiddenAfterLadder) ShowProgress(false, kProgressHidden);

    if (IsAccountPath(request->path)) {
        engine::Log("\x1b[32m[answer {}] {}\x1b[0m (account answer, not written)", number, request->path);
    } else {
        engine::Log("\x1b[32m[answer {}] {}\x1b[0m {}", number, request->path, body);
    }

    engine::JsonEnvelope envelope;  // a body that is not JSON reads as an empty envelope
    engine::ReadJsonEnvelope(body, envelope);
    PopUpAndProgressScreenManager* popups = Popups();
    // With Always, a refused request shows its message here and then goes through the ladder as
    // well; with OnSuccess, a refusal is left to the ladder alone.
    const bool showMessage =
        flavour.message == ServerMessage::Always || (flavour.message == ServerMessage::OnSuccess && envelope.success);
    if (showMessage && popups != nullptr) popups->LoadInfoPopUp(envelope.message, "OK");

    if (envelope.success) {
        // Comes before the callback, so the checkpoint is read before the callback can move the
        // tutorial on.
        if (flavour.tutorialHook) TutorialStepHook();
        if (request->generation != generation_) {
            engine::Log("request {}: its run has ended; the answer is dropped", number);
        } else if (request->callback) {
            request->callback(body);
        }
    } else {
        if (flavour.logFailures)
            engine::LogError("request {}: {} refused: {}", number, request->path, envelope.message);
        RunLadder(flavour, envelope.message);
        // Runs after the ladder's popup and, like the callback, only within the run that launched
        // the request.
        if (request->onFailure && request->generation == generation_) request->onFailure();
    }
    if (flavour.progress == ProgressCircle::HiddenAfterLadder) ShowProgress(false, kProgressHidden);
}

// Picks a popup by comparing the server's message as a whole, so a change of wording on the server
// moves a refusal into the last branch. The empty message is tested first. The suspended and
// wrong-credentials cases are special only for Extended flavours; with another ladder the same
// texts are simply shown by the last branch.
void DashboardManager::RunLadder(const RequestFlavour& flavour, const std::string& message) {
    PopUpAndProgressScreenManager* popups = Popups();
    if (popups == nullptr) return;
    auto reload = engine::Bind(*this, &DashboardManager::ReLoadGame);
    auto logOut = [] { AccountRequests::Instance().LogOut(); };
    if (message.empty()) {
        popups->LoadInfoPopUp(StringConstants::NULL_RESPONCE, "Reload", reload);
    } else if (message == StringConstants::FAILED_AUTHENTICATION_TOKEN) {
        if (AccountRequests::HasSavedAccount()) {
            popups->LoadInfoPopUp(message, "Restart", logOut);
        } else {
            engine::Log("No data of user is saved in the file therefore cant log out");
        }
    } else if (flavour.ladder == FailureLadder::Extended && message == StringConstants::SUSPEND_USER) {
        popups->LoadConfirmPopUp(message, "Reload", "Report", reload, [] {
            // The support mail works in every scene, so it goes to the kept game-state object.
            MakeSingleton* singleton = MakeSingleton::instance.TryGet();
            if (GameStateScript* state = singleton != nullptr ? singleton->gameStateManager.TryGet() : nullptr) {
                state->TroubleButton();
            }
        });
    } else if (flavour.ladder == FailureLadder::Extended && message == StringConstants::INVALID_CREDENTIALS) {
        popups->LoadInfoPopUp(message, "Restart", logOut);
    } else {
        // While the start-up waits on this answer, closing alone would leave it stuck.
        LoadingManager* loading = LoadingManager::instance.TryGet();
        // While a loading manager exists, it decides the caption and what the button does;
        // otherwise the button reads "Ok" and carries no action.
        LoadingManager::RefusalButton button =
            loading != nullptr ? loading->CloseOnlyRefusalAction() : LoadingManager::RefusalButton{"Ok", {}};
        popups->LoadInfoPopUp(message, button.caption, std::move(button.action));
    }
}

void DashboardManager::TutorialStepHook() {
    if (!AccountRequests::HasSavedAccount()) return;
    // Nothing is sent without login data, once the tutorial has been shown, or while an update is
    // still under way. The last test also prevents a loop: the update is itself a request, and its
    // success would lead back here if its flavour has the hook.
    if (!dashBoardInfo.data || dashBoardInfo.data->is_shown_tutorial || tutorialGettingSettingDone) return;
    // Without a tutorial (after a reload in mid-tutorial, say) nothing is sent, so saved progress stays.
    const std::optional<int> step = hooks().tutorialCheckPoint ? hooks().tutorialCheckPoint() : std::nullopt;
    // Tests whether there is a step, not its value, so step 0 is sent too.
    if (step) SetTutorialStepCount(*step);
}

void DashboardManager::SetTutorialStepCount(int currentIndex) {
    // Despite its name, the flag is true while the update is under way. It is raised before the
    // request starts, so that another answer arriving meanwhile does not send a second update.
    tutorialGettingSettingDone = true;
    auto request =
        PendingRequest::Form(APIConst::POST_UPDATED_TUTORIAL_STEPS(), StringConstants::TOKENKEY_ID, logInToken,
                             {{std::string(StringConstants::TUTORIAL_INDEX), std::to_string(currentIndex)}},
                             engine::BindTo(*this, [this](const std::string&) { tutorialGettingSettingDone = false; }));
    request->generation = generation_;
    request->path = PathOf(request->url);
    // A refused or abandoned update also ends, so that later steps are saved again.
    request->onEnd = engine::BindTo(*this, [this] { tutorialGettingSettingDone = false; });
    StartTask(RunRequest(&flavours::kFormOld, std::move(request)));
}

// ---- static files

void DashboardManager::GetDownloadAssets(const std::string& assetUrl, std::shared_ptr<IResponse<std::string>> callback,
                                         ResponseHandlerDelegate onComplete) {
    StartTask(DownloadCor(assetUrl, std::move(callback), std::move(onComplete)));
}

engine::Task DashboardManager::DownloadCor(std::string assetUrl, std::shared_ptr<IResponse<std::string>> callback,
                                           ResponseHandlerDelegate onComplete) {
    // There is no PendingRequest here to carry the stamp, so the task keeps it itself.
    const std::uint64_t generation = generation_;
    auto transfer = engine::WebRequest::Get(assetUrl);
    StartTimeOut(std::string(StringConstants::APIHIT_TIMEDOUT));
    transfer->Send();
    co_await engine::OperationEnd{transfer};
    StopTimeOut();
    // An error page is no table: it counts as an empty body and replaces nothing.
    const bool failed = transfer->IsNetworkError() || transfer->IsHttpError();
    const std::string body = failed ? std::string() : transfer->Text();
    if (failed)
        engine::LogError("download of {} failed ({})", assetUrl,
                         transfer->IsNetworkError() ? transfer->Error() : std::to_string(transfer->ResponseCode()));
    // Stands before both receivers and their popups, so a download left over from an earlier run
    // neither delivers data nor offers a reload.
    if (generation != generation_) co_return;
    if (callback) {
        if (body.empty()) {
            ShowDownloadFailed();
        } else {
            callback->onResponse(body);
        }
    }
    // Independent of the first receiver: a caller that gives both gets the body in both, the
    // response object first.
    if (onComplete) {
        if (body.empty()) {
            ShowDownloadFailed();
        } else {
            onComplete(body);
        }
    }
}

void DashboardManager::ShowDownloadFailed() {
    if (PopUpAndProgressScreenManager* popups = Popups()) {
        popups->LoadInfoPopUp(StringConstants::DOWNLOAD_FAILED, "Reload",
                              engine::Bind(*this, &DashboardManager::ReLoadGame));
    }
}

// ---- time-out and reload

void DashboardManager::StartTimeOut(std::string messageToDisplay) {
    // StopTimeOut finds the timer by this name, so the two strings must stay the same.
    StartTask(TimeOutTimer(std::move(messageToDisplay)), "TimeOutTimer");
}

void DashboardManager::StopTimeOut() {
    // Undoes the standstill that TimeOutTimer leaves behind: after a time-out the scale stays at 0
    // until a later transfer ends and comes through here. It also overwrites a different scale set
    // elsewhere.
    engine::Time().timeScale = 1.0f;
    StopTask("TimeOutTimer");
}

engine::Task DashboardManager::TimeOutTimer(std::string timeOutMessage) {
    // Real time: game time may already stand still from an earlier time-out.
    co_await engine::RealSeconds(apiTimeOutDuration);
    engine::Time().timeScale = 0.0f;
    // The loading's tasks are stopped only while its bar is not yet full; after that they are left
    // to run.
    if (LoadingManager* loading = LoadingManager::instance.TryGet(); loading != nullptr && !loading->loadingBarFull) {
        loading->StopAllTasks();
    }
    if (PopUpAndProgressScreenManager* popups = Popups()) {
        popups->LoadInfoPopUp(timeOutMessage, "Reload", engine::Bind(*this, &DashboardManager::ReLoadGame));
    }
    // Has to come last: this timer is a task of the same object and is stopped along with the
    // requests. The popup is already up by then, and its button starts a fresh task for the
    // reload.
    StopAllServerCoroutines();
}

void DashboardManager::StopAllServerCoroutines() { StopAllTasks(); }

void DashboardManager::ReLoadGame() {
    // Raised first, so answers still on their way count as outdated from here on, although their
    // tasks are not stopped.
    BeginNewRun();
    ui::SoundManager* sound = MakeSingleton::Sound();
    // The reset precedes PlaySound so that it does not touch the theme started below. Without a
    // sound manager the reload goes on in silence.
    if (sound != nullptr) sound->ResetAllAudioSources();
    StartTask(RefreshGameDataCor());
    if (sound != nullptr) sound->PlaySound(art::AllGameAudioNames::MainBGThemeMusic);
}

engine::Task DashboardManager::RefreshGameDataCor() {
    // Stopping this object's tasks ends only the polling below; the scene load has already been
    // started.
    auto load = engine::GetWorld().LoadScene(0, engine::LoadMode::Single);
    while (!load->IsDone()) co_await engine::NextFrame();
    engine::Log("Refreshing game ");
}

}  // namespace core
