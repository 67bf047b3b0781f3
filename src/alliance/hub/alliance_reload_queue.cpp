// The hub's reload queue and its power request.

#include <array>
#include <string_view>

#include "alliance/hub/alliance_hub_hooks.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/own_alliance/alliance_comments_ui.h"
#include "core/socket/socket_const.h"
#include "core/socket/vh_socket_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/net/json_scan.h"
#include "engine/net/socketio_event.h"
#include "engine/widgets/label.h"
#include "ui/text/shn_converter.h"

namespace alliance {
namespace {

// The frame tasks of the steps, so that a new queue stops whichever step of the earlier one still waits.
// The power request is not among them: each of its calls runs to its own answer.
constexpr std::array<std::string_view, 7> kStepTasks{
    "GetOwnAllianceCor",
    "GetAllianceMemberCor",
    "GetAllianceApplicantCor",
    "GetAllianceCommentsCor",
    "GetAllRallyForParticularAllianceAPIHitCor",
    "GetAllAllianceTimerHelpCor",
    "GetAllAllianceRunningTimersForGiftsCor",
};

// A fetch of a later topic; without it the step counts as loaded, so the queue and its listeners go on.
AllianceManagerDeux::QueueFetch Hooked(const AllianceHubHooks::Fetch& hook, std::string_view what) {
    return [&hook, what](std::function<void()> done) {
        if (hook) {
            hook(std::move(done));
            return;
        }
        engine::Log("alliance: no {} to fetch yet; the step is skipped", what);
        done();
    };
}

// A listener switch of the channel, when there is one.
std::function<void()> SwitchOn(void (core::VHSocketManager::*turnOn)()) {
    return [turnOn] {
        if (auto* channel = core::VHSocketManager::instance.TryGet()) (channel->*turnOn)();
    };
}

}  // namespace

void AllianceManagerDeux::LoadMyAlliance() {
    // A new queue replaces the earlier one, and the step it left waiting stops with it.
    ++queueRun_;
    for (std::string_view task : kStepTasks) StopTask(task);
    myAllianceTaskList.clear();
    const AllianceHubHooks& hooks = AllianceHubHooks::Get();
    using V = core::VHSocketManager;
    myAllianceTaskList.emplace_back([this] {
        QueueStep(
            "GetOwnAllianceCor",
            [this](std::function<void()> done) { ownAllianceUIData.GetMyAllianceDataFromServer(std::move(done)); }, {});
    });
    myAllianceTaskList.emplace_back([this, &hooks] {
        QueueStep("GetAllianceMemberCor", Hooked(hooks.GetAllAllianceMemberData, "member list"),
                  SwitchOn(&V::TurnSocketOnforGettingInAllianceActions));
    });
    myAllianceTaskList.emplace_back([this, &hooks] {
        QueueStep("GetAllianceApplicantCor", Hooked(hooks.GetApplicantsInMyAlliance, "applicant list"), {});
    });
    myAllianceTaskList.emplace_back([this] {
        QueueStep(
            "GetAllianceCommentsCor",
            [this](std::function<void()> done) { allAllianceCommentsUIData->LoadAllianceComments(std::move(done)); },
            SwitchOn(&V::TurnSocketOnforGettingInAllianceComments));
    });
    myAllianceTaskList.emplace_back([this, &hooks] {
        QueueStep("GetAllRallyForParticularAllianceAPIHitCor",
                  Hooked(hooks.GetAllRallyForParticularAlliance, "rally list"),
                  SwitchOn(&V::TurnSocketOnForRunningRallyInOwnAlliance));
    });
    myAllianceTaskList.emplace_back([this, &hooks] {
        QueueStep("GetAllAllianceTimerHelpCor", Hooked(hooks.GetAllianceTimerHelp, "help request list"),
                  SwitchOn(&V::TurnSocketOnforGettingInAllianceTimerHelp));
    });
    myAllianceTaskList.emplace_back([this, &hooks] {
        QueueStep("GetAllAllianceRunningTimersForGiftsCor", Hooked(hooks.GetAllAlliancesGiftTimer, "gift list"),
                  SwitchOn(&V::TurnSocketOnforGettingInAllianceGift));
    });
    // The last step ends the queue once the power has been answered; it moves nothing on.
    myAllianceTaskList.emplace_back([this] { GetAlliancePower(); });
    MegaLoading();
}

void AllianceManagerDeux::MegaLoading() { FinCor(); }

void AllianceManagerDeux::FinCor() {
    if (myAllianceTaskList.empty()) return;
    std::function<void()> next = std::move(myAllianceTaskList.front());
    myAllianceTaskList.pop_front();
    next();
}

void AllianceManagerDeux::QueueStep(const char* task, const QueueFetch& fetch, std::function<void()> completion) {
    StopTask(task);
    auto done = std::make_shared<bool>(false);
    const std::uint64_t run = queueRun_;
    engine::Handle<AllianceManagerDeux> self(*this);
    // Only the answer to this step's own request ends it, and only while its queue is the current one.
    fetch([self, done, run, completion = std::move(completion)] {
        AllianceManagerDeux* hub = self.TryGet();
        if (hub == nullptr || hub->queueRun_ != run || *done) return;
        if (completion) completion();
        *done = true;
    });
    StartTask(QueueStepCor(done), task);
}

engine::Task AllianceManagerDeux::QueueStepCor(std::shared_ptr<bool> done) {
    co_await engine::Until{[done] { return *done; }};
    FinCor();
}

void AllianceManagerDeux::GetAlliancePower(std::function<void()> onComplete) {
    StartTask(GetAlliancePowerCor(std::move(onComplete)));
}

engine::Task AllianceManagerDeux::GetAlliancePowerCor(std::function<void()> onComplete) {
    getsetAlliancePower = false;
    auto* channel = core::VHSocketManager::instance.TryGet();
    const bool sent =
        channel != nullptr &&
        channel->Emit(SocketConst::GET_ALLIANCE_POWER, {engine::QuoteJsonString(ownAllianceUIData.alliance_id)},
                      [self = engine::Handle<AllianceManagerDeux>(*this)](const engine::SocketIoEvent& ack) {
                          if (AllianceManagerDeux* hub = self.TryGet())
                              hub->OnGetResponseForAlliancePower(ack.ArgCount() > 0 ? std::string(ack.Arg(0)) : "");
                      });
    if (!sent) engine::LogWarning("alliance: no connection to ask for the alliance's power on");
    co_await engine::Until{[this] { return getsetAlliancePower; }};
    if (onComplete) onComplete();
}

void AllianceManagerDeux::OnGetResponseForAlliancePower(const std::string& ack) {
    core::VHSocketManager::LogHandler("OnGetResponseForAlliancePower");
    EmitCallbackGetAlliancePower power;
    if (const engine::JsonResult read = engine::ReadJson(ack, power); !read) {
        engine::LogWarning("alliance: the power answer can't be read ({}); the power text stays", read.error);
    } else if (engine::Label* text = ownAllianceUIData.alliancePowerText.TryGet()) {
        text->SetText(ui::SHNConverter::GetShorthandNotation(power.total_power));
    }
    getsetAlliancePower = true;
}

}  // namespace alliance
