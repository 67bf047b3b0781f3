/*
 * Runs the whole client offscreen inside the test process and plays it as a user would, by
 * injecting pointer, key and text events and reading back what the screen shows. Most actions end
 * in Settle(), which steps frames until requests and socket pushes have been dealt with, so a test
 * can look at the result straight away. Time is a stepped clock: Settle() holds the game's time
 * still, Advance() moves client and server together, and PlayUntil() lets it run while nothing is
 * on its way. What cannot be done as asked is thrown as a DriverError.
 */
#include "support/player.h"

#include <unistd.h>

#include <cmath>
#include <thread>

#include <fmt/format.h>

#include "app/game/game_content.h"
#include "core/requests/dashboard_manager.h"
#include "core/socket/vh_socket_manager.h"
#include "engine/base/heap_counter.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/json/json_fields.h"
#include "engine/net/net_hub.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/ui_system.h"
#include "platform/driver_leaks.h"
#include "platform/gpu/gpu.h"
#include "ui/input/ui_layers.h"

namespace support {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;
// Real-time limits stretch under the sanitizers, whose builds run several times slower on a machine full of tests.
#if defined(VH_SANITIZED)
constexpr int kPatience = 4;
#else
constexpr int kPatience = 1;
#endif
// Ten seconds of real time, or forty under the sanitizers.
constexpr auto kSettleLimit = std::chrono::seconds(10) * kPatience;
// A fifth of a second: a press's bounce and a popup's opening are over.
constexpr int kSettleFrames = 12;

// One pointer number for press, moves and release, so that they belong to the same touch.
platform::InputEvent Pointer(platform::InputKind kind, glm::vec2 at) {
    platform::InputEvent event;
    event.kind = kind;
    event.pointer = 1;
    event.x = at.x;
    event.y = at.y;
    return event;
}

// Judges the centre alone, since that is where a tap lands. The far edges are outside: on a screen
// 800 wide, x = 799.5 passes and x = 800 does not.
bool Inside(const PixelRect& rect, glm::ivec2 screen) {
    const glm::vec2 c = rect.Center();
    return c.x >= 0 && c.y >= 0 && c.x < static_cast<float>(screen.x) && c.y < static_cast<float>(screen.y);
}

// A number after "key": in a JSON answer, or nullopt.
std::optional<double> NumberField(const std::string& json, std::string_view key) {
    // A plain text search, not a parser: the first quoted occurrence of the key counts, at
    // whatever depth it stands. {"now":1500} gives 1500.
    const auto at = json.find(fmt::format("\"{}\"", key));
    if (at == std::string::npos) return std::nullopt;
    const auto colon = json.find(':', at);
    if (colon == std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(json.c_str() + colon + 1, &end);
    // strtod moved nowhere, so no number follows the colon, as in "now":null.
    if (end == json.c_str() + colon + 1) return std::nullopt;
    return value;
}

// While it lives, frames move only unscaled time: the game's clock and the wall clock stay where they were, so
// the client keeps step with the server's clock, which moves only on command.
class StillTime {
public:
    // The old scale is saved before the body sets it to zero. Scopes may nest, as when Drag()
    // calls Settle(): the inner one saves and restores zero, and the outer one brings back the
    // real scale.
    StillTime(platform::SteppedClock& clock, engine::FrameTime& time)
        : clock_(clock), time_(time), wall_(clock.UnixMillis()), scale_(time.timeScale) {
        time_.timeScale = 0.0f;
    }
    ~StillTime() {
        clock_.SetUnixMillis(wall_);
        time_.timeScale = scale_;
    }
    StillTime(const StillTime&) = delete;
    StillTime& operator=(const StillTime&) = delete;

private:
    platform::SteppedClock& clock_;
    engine::FrameTime& time_;
    std::int64_t wall_;
    float scale_;
};

// Counts the object itself too: a root with two childless children gives 3.
int CountObjects(const engine::Object& object) {
    int count = 1;
    for (const engine::Object& child : object.Children()) count += CountObjects(child);
    return count;
}

std::string Describe(const engine::Object* object) { return object != nullptr ? object->Path() : "nothing"; }

}  // namespace

// The order matters: Start() already reads the server's clock and settles, so the probes, the
// content and the control connection have to be in place before it runs.
Player::Player(PlayerOptions options) : options_(std::move(options)) {
    WatchGameSocket();
    if (!options_.content) options_.content = app::StartGame;
    if (options_.serverControl) {
        // http://127.0.0.1:PORT/
        const auto colon = options_.serverUrl.rfind(':');
        const int port = colon == std::string::npos ? 0 : std::atoi(options_.serverUrl.c_str() + colon + 1);
        if (port <= 0) throw DriverError("no port in the server address " + options_.serverUrl);
        control_.emplace();
        control_->SetPort(port);
    }
    dataFolder_ = options_.dataFolder;
    // A folder made here is removed by the destructor; one given in the options belongs to the
    // caller and stays.
    if (dataFolder_.empty()) {
        char folder[] = "/tmp/varnholt-client-XXXXXX";
        if (::mkdtemp(folder) == nullptr) throw DriverError("no temporary folder for the client");
        dataFolder_ = folder;
        ownFolder_ = true;
    }
    // Done once per player and not in Start(), so Stats() also counts the faults from before a
    // Restart().
    engine::ResetFaultCount();
    Start();
}

Player::~Player() {
    // The client goes first, so that it is no longer using the folder when that is removed.
    host_.reset();
    if (ownFolder_) {
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder_, ignored);
    }
}

// Shared by the constructor and Restart(). The data folder, the clock and the secrets belong to
// the player, not to the host, so a restarted client finds them as the last one left them.
void Player::Start() {
    // Before the host exists, so that the client's first look at the clock already shows the
    // server's time.
    SyncWallClock();
    app::ClientOptions client;
    if (!options_.serverUrl.empty()) client.settings.serverUrl = options_.serverUrl;
    client.settings.dataFolder = dataFolder_.string();
    client.settings.windowWidth = options_.size.x;
    client.settings.windowHeight = options_.size.y;
    client.settings.debugLog = options_.developerLog;
    client.settings.pushToken = options_.pushToken;
    client.window = app::WindowMode::Offscreen;
    client.vsync = false;
    client.muted = true;
    // Frames run without drawing, except where DrawFrame() and Stats() switch it on for a moment.
    client.drawEveryFrame = false;
    client.clock = &clock_;
    client.secrets = &secrets_;
    client.content = options_.content;
    host_ = std::make_unique<app::ClientHost>(std::move(client));
    // The stepped clock moves a whole second in one frame when time is advanced; that frame is not a stall, so
    // game time moves with it as it does with the server's.
    host_->Engine().Time().maximumDeltaTime = 1.0f;
    // Under the sanitizers, the graphics drivers' own allocations are told apart from the client's.
    testing_gpu::PinLoadedLibraries();
    // The first scene loads over a few frames.
    for (int i = 0; i < 3; ++i) Frame();
    Settle();
}

namespace {

struct MarkerPayload {
    std::string id;
};
VH_JSON_FIELDS(MarkerPayload, id)

}  // namespace

bool Player::SocketConnecting() {
    const core::VHSocketManager* channel = core::VHSocketManager::instance.TryGet();
    return channel != nullptr && channel->socketMaster &&
           channel->socketMaster->State() == engine::SocketIoState::Connecting;
}

void Player::WatchGameSocket() {
    // The probes look the managers up on each call and keep no pointer to them, so they go on
    // working after Restart() has replaced the client. An empty user means no connected socket or
    // no dashboard, and Settle() then waits for no pushes.
    probes_.socketUser = [] {
        const core::VHSocketManager* channel = core::VHSocketManager::instance.TryGet();
        const core::DashboardManager* dashboard = core::DashboardManager::existing();
        const bool connected = channel != nullptr && channel->socketMaster && channel->socketMaster->Connected();
        return connected && dashboard != nullptr ? dashboard->logIn_id : std::string();
    };
    // A marker counts once its handler has run: the socket hands events over in the order they came, so every
    // push sent before it has been handled by then.
    probes_.markerSeen = [this](const std::string& id) {
        core::VHSocketManager* channel = core::VHSocketManager::instance.TryGet();
        if (channel == nullptr || !channel->socketMaster) return false;
        engine::SocketIoClient& socket = *channel->socketMaster;
        // A reconnect or a restart can bring a new socket, which has no handler yet. Settle()
        // calls this right after posting a marker, before the next frame, so the handler is in
        // place by then. Registering once per socket avoids piling up handlers.
        if (markerSocket_.TryGet() != &socket) {
            markerSocket_ = socket;
            socket.On("vh_marker", [seen = seenMarkers_](const engine::SocketIoEvent& event) {
                MarkerPayload marker;
                if (event.ReadArg(0, marker)) seen->insert(marker.id);
            });
        }
        return seenMarkers_->contains(id);
    };
}

// The old client is destroyed before the new one is built, so the two do not exist at the same
// time.
void Player::Restart() {
    host_.reset();
    Start();
}

// Without server control, or when the answer holds no number, the clock keeps its value.
void Player::SyncWallClock() {
    if (!control_) return;
    const ControlAnswer answer = control_->Get("/control/time");
    if (const auto now = NumberField(answer.body, "now")) clock_.SetUnixMillis(static_cast<std::int64_t>(*now));
}

// Does not advance the clock; a caller that wants time to pass does so first.
void Player::Frame() {
    host_->RunFrame();
    ++frames_;
}

// Ends once the minimum number of frames has run, no request is open beyond those the server holds
// back, and a marker sent through the socket has come out at the client. The marker is needed
// because a push on its way leaves no trace on this side. Everything is checked anew on each pass,
// so a request started by an answer is waited for as well.
void Player::Settle() {
    const auto started = Clock::now();
    std::string marker;
    std::string markerUser;
    // Game time and the wall clock stand still; unscaled time runs, so a popup or press animation can finish.
    const StillTime still(clock_, host_->Engine().Time());
    for (int frame = 0;; ++frame) {
        clock_.Advance(kFrame);
        Frame();
        // Frames 0 to 11 run unconditionally, so even an idle client steps 13 frames, a little
        // over a fifth of a second.
        if (frame < kSettleFrames) continue;
        // An answer the server holds back for good (a silenced path) is not waited for: only game time ends it.
        const bool requests =
            host_->Net().InFlight() <= HeldByServer() && (!probes_.requestsInFlight || probes_.requestsInFlight() == 0);
        const std::string user = probes_.socketUser ? probes_.socketUser() : std::string();
        bool pushes = true;
        // Posted once the requests are done, so that pushes the server sent before then are ahead
        // of the marker.
        if (requests && !user.empty() && control_ && probes_.markerSeen) {
            // A marker goes to one user's sockets, so after a change of user the old one says
            // nothing about the new connection.
            if (marker.empty() || markerUser != user) {
                // The counter outlives this call: the ids seen earlier stay in the set, and a
                // repeated one would count as seen at once.
                marker = fmt::format("settle-{}", ++markers_);
                markerUser = user;
                const ControlAnswer answer =
                    control_->Post("/control/marker", fmt::format("{{\"user\":\"{}\",\"id\":\"{}\"}}", user, marker));
                // No socket of the player's on the server's side yet (it is still being let in): ask again.
                if (NumberField(answer.body, "sockets").value_or(0) == 0) marker.clear();
            }
            // A marker cleared above is not in the set, so this is false and the next pass posts a
            // new one.
            pushes = probes_.markerSeen(marker);
        }
        if (requests && pushes) return;
        if (Clock::now() - started > kSettleLimit)
            throw DriverError(fmt::format("the client did not settle within {} s", kSettleLimit.count()));
        // Answers come over real sockets: give them a moment without moving game time.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The pointer moves to the spot before it goes down, and press and release each get a frame of
// their own, so the client sees the control pressed in between.
void Player::Press(glm::vec2 pixel) {
    host_->Inject(Pointer(platform::InputKind::PointerMove, pixel));
    host_->Inject(Pointer(platform::InputKind::PointerDown, pixel));
    Frame();
}

void Player::Release(glm::vec2 pixel) {
    host_->Inject(Pointer(platform::InputKind::PointerUp, pixel));
    Frame();
}

void Player::MoveTo(glm::vec2 pixel) {
    host_->Inject(Pointer(platform::InputKind::PointerMove, pixel));
    clock_.Advance(kFrame);  // a drag takes time, or a list reads it as a fling
    Frame();
}

void Player::TapAt(glm::vec2 pixel) {
    Press(pixel);
    Release(pixel);
    Settle();
}

// Finds the control by identity, for callers that already hold it, and taps its centre without the
// checks for cover and disabled state that TapInterface() makes.
void Player::TapObject(const engine::Object& control) {
    for (const ScreenControl& shown : Look().controls) {
        if (shown.object == &control) return TapAt(shown.rect.Center());
    }
    throw DriverError(fmt::format("the control {} is not shown", control.Name()));
}

// The last match wins, which relies on ReadScreen() listing the controls of an upper screen after
// those below it.
void Player::TapTopBack() {
    std::optional<glm::vec2> top;
    for (const ScreenControl& control : Look().controls) {
        if (control.name == "Back") top = control.rect.Center();
    }
    if (!top) throw DriverError("no screen with a back button is shown");
    TapAt(*top);
}

void Player::Drag(glm::vec2 from, glm::vec2 to) {
    const StillTime still(clock_, host_->Engine().Time());
    Press(from);
    constexpr int kSteps = 12;
    // Equal steps, one frame each: from y = 400 to y = 160 the finger moves 20 pixels a frame.
    // With the three frames at rest the gesture takes 15 frames, a quarter of a second of unscaled
    // time.
    for (int i = 1; i <= kSteps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / kSteps));
    // Hold still a moment so the list keeps no speed.
    for (int i = 0; i < 3; ++i) MoveTo(to);
    Release(to);
    Settle();
}

void Player::Pinch(glm::vec2 at, float factor) {
    // Written as a negation so that NaN is refused too.
    if (!(factor > 0.0f)) throw DriverError("a pinch factor is above 0");
    host_->Inject(Pointer(platform::InputKind::PointerMove, at));
    platform::InputEvent wheel = Pointer(platform::InputKind::Wheel, at);
    wheel.pointer = 0;
    // Notches multiply, so their number is a logarithm: a factor equal to kPinchPerNotch is one
    // notch, its inverse minus one, and 1 none.
    wheel.wheel = std::log(factor) / std::log(engine::TouchInput::kPinchPerNotch);
    host_->Inject(wheel);
    Settle();
}

// Both events are queued before Settle() runs its first frame.
void Player::Back() {
    platform::InputEvent key;
    key.kind = platform::InputKind::KeyDown;
    key.key = platform::Key::Back;
    host_->Inject(key);
    key.kind = platform::InputKind::KeyUp;
    host_->Inject(key);
    Settle();
}

// Widgets come before the 3D world. A widget that is found but cannot be tapped throws instead of
// returning false, so the search does not move on to another thing of the same name.
void Player::TapOne(const std::string& target) {
    if (TapInterface(target)) return;
    if (ScrollIntoView(target) && TapInterface(target)) return;
    if (TapWorld(target)) return;
    throw DriverError(fmt::format("nothing called '{}' is shown", target));
}

// Returns false if nothing on the screen has that name, caption or text, which lets TapOne() look
// further. Comparison is exact and the first match wins.
bool Player::TapInterface(const std::string& target) {
    const ScreenContents screen = Look();
    const glm::ivec2 size = host_->ScreenSize();
    // A control by its name or caption first, then any text (the tap then goes to whatever handles it).
    engine::Object* object = nullptr;
    PixelRect rect;
    bool interactable = true;
    for (const ScreenControl& control : screen.controls) {
        if (control.name == target || control.caption == target) {
            object = control.object;
            rect = control.rect;
            interactable = control.interactable;
            break;
        }
    }
    if (object == nullptr) {
        for (const ScreenText& text : screen.texts) {
            if (text.text == target) {
                object = text.object;
                rect = text.rect;
                break;
            }
        }
    }
    if (object == nullptr) return false;
    if (!Inside(rect, size)) throw DriverError(fmt::format("'{}' lies off the screen", target));
    if (!interactable) throw DriverError(fmt::format("'{}' is disabled", target));
    // The real hit test: the topmost widget under the finger must lead to the target's own handler.
    const glm::vec2 at = rect.Center();
    engine::UiHit top;
    if (!host_->Ui().RaycastTop(at, top)) throw DriverError(fmt::format("'{}' takes no touch", target));
    // The handler may be an ancestor: for a caption inside a button it is the button. Click
    // handlers are preferred, and widgets that react to the press alone are the fallback.
    engine::Object* wanted = engine::UiSystem::FindHandler(object, engine::kPointerClick);
    if (wanted == nullptr) wanted = engine::UiSystem::FindHandler(object, engine::kPointerDown);
    engine::Object* hit = engine::UiSystem::FindHandler(top.object, engine::kPointerClick);
    if (hit == nullptr) hit = engine::UiSystem::FindHandler(top.object, engine::kPointerDown);
    // With no handler at all, the tap is still allowed if the hit lands on the target itself.
    if (wanted == nullptr) wanted = object;
    // Passes when both searches lead to the same handler, or when the widget hit is the target or
    // lies inside it. A button under a popup fails: the popup's widget leads to a different
    // handler.
    if (hit != wanted && !(top.object == object || (top.object != nullptr && top.object->IsChildOf(*object)))) {
        throw DriverError(fmt::format("'{}' is covered by {}", target, Describe(top.object)));
    }
    TapAt(at);
    return true;
}

// Drags the list up to eight times, looking at the screen anew after each drag. False if the
// target is in no list's hidden part to begin with; true once it has left that part or the
// attempts are used up, and TapInterface() then decides whether it can be tapped.
bool Player::ScrollIntoView(const std::string& target) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const ScreenContents screen = Look();
        const HiddenInList* found = nullptr;
        for (const HiddenInList& hidden : screen.offList) {
            const auto* label = hidden.object->GetComponent<engine::Label>();
            if (hidden.object->Name() == target || (label != nullptr && label->Text() == target)) {
                found = &hidden;
                break;
            }
            // A row is often known by the text inside it, so its first inner label counts too.
            if (auto* inner = hidden.object->GetComponentInChildren<engine::Label>();
                inner != nullptr && inner->Text() == target) {
                found = &hidden;
                break;
            }
        }
        if (found == nullptr) return attempt > 0;
        // Drag within the viewport by how far the row lies from its middle, at most most of the viewport's height.
        const PixelRect& view = found->viewport;
        if (view.Empty()) return false;
        // The drag is centred on the viewport and covers at most 0.4 of its height, so both ends
        // stay inside. With the row at 900, the view's middle at 400 and a height of 500, need is
        // 500 and step 200: the finger goes from 500 to 300 and the row comes 200 closer.
        const float need = found->full.Center().y - view.Center().y;
        const float reach = view.height * 0.4f;
        const float step = std::clamp(need, -reach, reach);
        const glm::vec2 from{view.Center().x, view.Center().y + step * 0.5f};
        Drag(from, {from.x, from.y - step});
    }
    return true;
}

// Finds a collider, picks the first camera that has it on the screen, and repeats the client's own
// hit tests there, first the interface and then physics. Returns false only when no collider
// matches; one that is covered or out of view throws.
bool Player::TapWorld(const std::string& target) {
    engine::Collider* collider = nullptr;
    for (engine::Collider* each : engine::Physics::Colliders()) {
        // The name may belong to the collider's object or to any of its ancestors, so a 3D button
        // can be named by its parent.
        for (engine::Object* at = &each->Owner(); at != nullptr; at = at->Parent()) {
            if (at->Name() == target) {
                collider = each;
                break;
            }
        }
        // The break above leaves only the inner loop.
        if (collider != nullptr) break;
    }
    if (collider == nullptr) return false;
    std::vector<engine::Camera*> cameras;
    host_->Engine().GetWorld().ForEachScene([&](engine::Scene& scene) {
        for (std::size_t i = 0; i < scene.RootCount(); ++i) {
            std::vector<engine::Camera*> found;
            scene.Root(i).GetComponentsInChildren<engine::Camera>(found);
            for (engine::Camera* camera : found) {
                if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
            }
        }
    });
    // Highest order first, so that the camera drawn on top gets the first say.
    std::sort(cameras.begin(), cameras.end(), [](auto* a, auto* b) { return a->order > b->order; });
    const glm::ivec2 size = host_->ScreenSize();
    for (engine::Camera* camera : cameras) {
        const glm::vec3 screen = camera->WorldToScreen(collider->Owner().WorldPosition());
        // A depth of zero or less lies behind the camera, where the projected x and y mean
        // nothing.
        if (screen.z <= 0.0f || screen.x < 0 || screen.y < 0 || screen.x >= size.x || screen.y >= size.y) continue;
        const glm::vec2 at(screen);
        engine::UiHit top;
        // The gesture surface over the views is off the "UI" layer and passes taps on to the 3D buttons.
        if (host_->Ui().RaycastTop(at, top) && top.layer == ui::kUILayer) {
            throw DriverError(fmt::format("'{}' is covered by {}", target, Describe(top.object)));
        }
        const auto hit = engine::Physics::RaycastFromScreen(*camera, at);
        engine::Object* object = hit ? hit->object.TryGet() : nullptr;
        // The nearest thing hit has to be the collider's object or a part of it. Anything else, or
        // no hit at all, ends the search here without trying the next camera.
        if (object == nullptr || (object != &collider->Owner() && !object->IsChildOf(collider->Owner()))) {
            throw DriverError(fmt::format("'{}' is covered by {}", target, Describe(object)));
        }
        TapAt(at);
        return true;
    }
    throw DriverError(fmt::format("'{}' is out of reach of every camera", target));
}

// The tap gives the field its focus, so the target can be any text that leads to it, such as the
// hint Login() uses.
void Player::Type(const std::string& target, const std::string& text) {
    TapOne(target);
    auto* field = host_->Ui().FocusedField();
    if (field == nullptr) throw DriverError(fmt::format("'{}' is no text field", target));
    // Selecting everything and deleting it first makes the new text replace the old instead of
    // being added to it.
    for (platform::Key key : {platform::Key::SelectAll, platform::Key::Backspace}) {
        platform::InputEvent event;
        event.kind = platform::InputKind::KeyDown;
        event.key = key;
        host_->Inject(event);
    }
    platform::InputEvent typed;
    typed.kind = platform::InputKind::TextInput;
    typed.text = text;
    host_->Inject(typed);
    Settle();
}

// Matches part of a text and waits in real time. The clock is not advanced, so this suits what
// comes from outside, not what the game does after a delay.
void Player::Wait(const std::string& text, std::chrono::milliseconds limit) {
    const auto started = Clock::now();
    while (true) {
        for (const std::string& shown : Texts()) {
            if (shown.find(text) != std::string::npos) return;
        }
        if (Clock::now() - started > limit * kPatience) {
            throw DriverError(fmt::format("no text with '{}' came", text));
        }
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// The condition is tested before each frame, so one that already holds costs just the closing
// settle. The limit is real time, stretched under the sanitizers.
void Player::PlayUntil(const std::function<bool()>& done, const std::string& what, std::chrono::milliseconds limit) {
    const auto started = Clock::now();
    while (!done()) {
        if (Clock::now() - started > limit * kPatience) {
            std::string shown;
            for (const std::string& text : Texts()) {
                if (!shown.empty()) shown += " | ";
                shown += text;
            }
            throw DriverError(fmt::format("waited in vain for {}; the screen shows: {}", what, shown));
        }
        // While an answer or the socket's connection is on its way no time passes, as in a settle: a time-out
        // counts the game's waiting, not the server's.
        if (host_->Net().InFlight() <= HeldByServer() && !SocketConnecting()) {
            // Without a sleep, game time runs as fast as frames can be computed, so a long wait in
            // the game takes little real time.
            clock_.Advance(kFrame);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Frame();
    }
    Settle();
}

std::size_t Player::HeldByServer() {
    // With nothing in flight there is nothing to subtract, which saves a request to the server.
    if (!control_ || host_->Net().InFlight() == 0) return 0;
    const ControlAnswer answer = control_->Get("/control/held");
    // The 7 added below is the length of "held": with its quotes and colon, so {"held":2} gives 2.
    const std::size_t at = answer.body.find("\"held\":");
    return at == std::string::npos ? 0
                                   : static_cast<std::size_t>(std::strtoul(answer.body.c_str() + at + 7, nullptr, 10));
}

// Both are needed: the dashboard reports its loading complete, and scene 0 is no longer in the
// world.
bool Player::InWorld() const {
    const core::DashboardManager* dashboard = core::DashboardManager::existing();
    return dashboard != nullptr && dashboard->isMainLoadingComplete &&
           host_->Engine().GetWorld().FindScene(0) == nullptr;
}

void Player::Login(const std::string& email, const std::string& password) {
    auto loginShown = [this] {
        for (const std::string& text : Texts()) {
            if (text == "Sign In") return true;
        }
        return false;
    };
    // A client that still has its session goes straight to the world, and the email and password
    // are then not used.
    PlayUntil([&] { return InWorld() || loginShown(); }, "the login screen or the world");
    if (!InWorld()) {
        Type("you@example.com", email);
        Type("Your password", password);
        Tap("Login", "YES");
        PlayUntil([this] { return InWorld(); }, "the world after signing in");
    }
}

// Goes second by second and settles after each, so what falls due in one second is handled before
// the next begins. Ten seconds make ten steps; zero makes none.
void Player::Advance(std::chrono::seconds time) {
    for (std::int64_t second = 0; second < time.count(); ++second) {
        if (control_) {
            const ControlAnswer answer = control_->Post("/control/advance", "{\"seconds\":1}");
            // Thrown before the client's clock moves, so that it does not run ahead of the
            // server's.
            if (answer.status != 200) throw DriverError("the server's clock did not move: " + answer.body);
        }
        clock_.Advance(1.0);
        // This frame takes up the whole second while game time runs. Left to Settle(), the second
        // would pass with game time stopped.
        Frame();
        Settle();
    }
}

// Jumps without playing the time in between, then starts the client again, as if it had been
// closed meanwhile. With a server the new time is read back in Start(); without one it is set
// here, 90 seconds adding 90000 ms.
void Player::Skip(std::chrono::seconds time) {
    if (control_) {
        const ControlAnswer answer = control_->Post("/control/skip", fmt::format("{{\"seconds\":{}}}", time.count()));
        if (answer.status != 200) throw DriverError("the server's clock did not jump: " + answer.body);
    } else {
        clock_.SetUnixMillis(clock_.UnixMillis() + time.count() * 1000);
    }
    Restart();
}

std::vector<std::string> Player::Texts() {
    std::vector<std::string> texts;
    for (ScreenText& text : Look().texts) texts.push_back(std::move(text.text));
    return texts;
}

ScreenContents Player::Look() { return ReadScreen(host_->Engine().GetWorld(), host_->ScreenSize()); }

// Afterwards drawing returns to what the options say, not simply to off.
void Player::DrawFrame() {
    engine::Engine& engine = host_->Engine();
    engine.SetDrawing(true);
    Frame();
    engine.SetDrawing(host_->Options().drawEveryFrame);
}

bool Player::Shot(const std::filesystem::path& file) { return host_->SaveScreenshot(file); }

// Measures one drawn frame with the clock left alone, so the numbers are those of a client at
// rest. The fault count runs from the player's creation, while the heap and object figures
// describe this moment.
PlayerStats Player::Stats() {
    PlayerStats stats;
    engine::Engine& engine = host_->Engine();
    engine.SetDrawing(true);
    // The first drawn frames after a pause fill the draw lists and upload what is new: warm up until a frame
    // allocates nothing (or a few tries have passed), then measure the next, an idle frame.
    for (int i = 0; i < 6; ++i) {
        // Declared inside the loop so that each try counts its own allocations.
        engine::HeapScope warm;
        Frame();
        if (warm.Allocations() == 0) break;
    }
    const auto started = Clock::now();
    engine::HeapScope heap;
    Frame();
    // Read right after the frame, before later work here can add to the count.
    stats.frameAllocations = heap.Allocations();
    stats.frameMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    engine.SetDrawing(host_->Options().drawEveryFrame);
    stats.drawCalls = host_->Renderer().Stats().drawCalls;
    stats.faults = engine::FaultCount();
    stats.heapBytes = engine::Heap().liveBytes;
    engine.GetWorld().ForEachScene([&](engine::Scene& scene) {
        for (std::size_t i = 0; i < scene.RootCount(); ++i) stats.objects += CountObjects(scene.Root(i));
    });
    return stats;
}

}  // namespace support
