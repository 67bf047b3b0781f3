#pragma once
// The chat hub: one channel at a time, kingdom or alliance, its history a page of ten at a time from the
// server, its live lines and typing notices from the socket, a two-line ticker of the latest lines on the main
// view, and the players the player has blocked, whose lines are never shown. Nothing is kept on the device.
//
// The list grows upward from its foot: position 0 shows the latest line, and pulling past the oldest one asks
// for the page before it. Which page that is follows from the lines counted since the list was last cleared, a
// blocked player's skipped line included, so history always reaches its start.
//
// An answer belongs to the channel and the list it was asked for: a page that comes after a switch of channel,
// or an older page that comes after the list was cleared, is dropped.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "art/icons/colour.h"
#include "core/frame/base_manager.h"
#include "engine/base/handle.h"
#include "engine/tasks/task.h"
#include "messaging/chat/chat_enums.h"
#include "messaging/chat/chat_records.h"

namespace engine {
class Button;
class InputField;
class Label;
class Object;
class RectTransform;
}  // namespace engine

namespace ui {
class ObjectPool;
}

namespace messaging {

class BlockedUserPref;
class BlockScreenManager;
class ChatOptionManager;
class ChatPrefab;
class ProfileChatManager;

class ChatManager final : public core::BaseManager<ChatManager> {
public:
    static constexpr int pageSize = 10;
    using KingdomEmitData = messaging::KingdomEmitData;
    using AllianceEmitData = messaging::AllianceEmitData;

    // What the chat needs of the own alliance, filled when the client is put together.
    struct Hooks {
        std::function<bool()> inAlliance;
        std::function<std::string()> ownAllianceId;
        std::function<std::string()> ownAllianceName;
        std::function<void()> closeAllMenusAndOpenGamePlay;
    };
    static Hooks& hooks();

    struct ChatInfo {
        std::string message;
        std::string sender_name;
    };

    ChatManager();
    void onInit() override;
    void Update() override;

    // ---- state
    EnumData::ConnectionType currentConnectionType = EnumData::ConnectionType::KingdomConnection;
    int chatPointer = 1;
    int mailsLoaded = 0;
    int totalMessagesInChatHistory = 0;
    bool loadingTriggered = false;
    float thresholdForLoadingNextPage = 160.0f;
    std::unordered_set<std::string> chatHashtable;
    std::unordered_set<std::string> blockedUserHashtable;
    std::vector<engine::Handle<ChatPrefab>> chatPrefList;
    std::vector<engine::Handle<BlockedUserPref>> allBlockedUserGOList;
    AllChatData allChatData;
    AllBlockedUsersChatData allBlockedUserInChat;
    std::deque<ChatInfo> chatDataQueue;
    int chatMessagesToShowOut = 2;
    int maxStringLengthToshowOut = 10;

    // ---- settings of the screen
    art::Colour kingChatBoxBGColor, kingTextColor, allianceLeaderTextColor, defaultColor, defaultBoxBGColor,
        executeHeroMessageColor, normalBroadcastMessageColor;
    float verticalSpacing = 0.0f;  // the list's, for the view hold

    // ---- widgets
    engine::Handle<engine::RectTransform> content;  // grows upward from its foot
    engine::Handle<engine::RectTransform> viewport;
    engine::Handle<engine::Button> kingdomButton;
    engine::Handle<engine::Button> allianceButton;
    engine::Handle<engine::Label> titleText;
    engine::Handle<engine::Label> chatPanelText;  // the ticker
    engine::Handle<engine::InputField> messageInput;
    engine::Handle<engine::Label> typingText;
    engine::Handle<ChatOptionManager> chatMenuOptionManager;
    engine::Handle<BlockScreenManager> blockScreenManager;
    engine::Handle<ui::ObjectPool> chatPool;

    // ---- the screen's controls
    void OpenChatScreenbutton();
    void SwitchToKingdomSystem();
    void SwitchToAllianceSystem();
    void SendChatMessage();
    void Typing();
    void OnTypingStopped();
    void CloseChat();

    // ---- loading
    void GetChatDatawhenRefreshing(bool refreshBlockList);
    void GetChatDataForPage(int page);
    void LoadPreviousMessages();
    void GetBlockedUserDataChat();
    // The answers, as the requests hand them on; public so that a test can play one late.
    void OnPageOne(EnumData::ConnectionType channel, bool refreshBlockList, const std::string& json);
    void OnOlderPage(EnumData::ConnectionType channel, std::uint64_t listGeneration, const std::string& json);
    void OnBlockedList(const std::string& json);
    std::uint64_t ListGeneration() const { return listGeneration_; }

    // Adds one line: older history at the top, otherwise at the foot; a live line holds the view. False when
    // the line added no row.
    bool AddMessageToChat(const ChatData& chatData, bool isPageSpecific, bool isSocketCall);
    // A live line of a channel; dropped unless that channel is open.
    void OnLiveLine(EnumData::ConnectionType channel, const ChatData& line);

    void OnBlockedSuccessfully(const std::string& blockedUserId);
    void OnUnBlockedSuccessfully(const std::string& unblockedUserId);
    void OnTypingReceived(EnumData::ConnectionType channel, const std::string& json);
    void UpdateChatTimeFromServerTime();
    void SetRowTimes(std::int64_t serverMilliseconds);

    bool MailsExistToLoad() const { return mailsLoaded < totalMessagesInChatHistory; }
    int GetCurrentChatPageNumber() const { return chatPointer; }
    static bool StringIsMine(std::string_view name);

    // The ticker: the queue latest first, each message cut to `maxLength` + 2 characters, then "......~" and
    // the sender, one to a line.
    static std::string PreviewText(const std::deque<ChatInfo>& queue, int maxLength);
    // Whether the view has been pulled far enough past the oldest line to fetch the page before it.
    static bool PulledPastTop(float contentY, float contentHeight, float viewportHeight, float threshold);
    // Whether the list, as it stands, should fetch the page before its oldest line: pulled past the top, or too
    // short to be pulled at all.
    static bool WantsOlderPage(float contentY, float contentHeight, float viewportHeight, float threshold);

private:
    void ClearList();
    void ShowChannel();
    void RewriteTicker();
    void HoldViewFor(engine::Handle<engine::Object> row);
    engine::Task HoldView(engine::Handle<engine::Object> row);
    void GetPage(int page, bool older, bool refreshBlockList);
    bool OnOpenChannel(EnumData::ConnectionType channel) const { return channel == currentConnectionType; }
    void FillRow(ChatPrefab& row, const ChatData& line, bool broadcast);

    std::uint64_t listGeneration_ = 0;
    int unmeasuredFrames_ = 0;
};

}  // namespace messaging
