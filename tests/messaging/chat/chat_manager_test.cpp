// The chat hub's rules without its screen: the order and count of history and live lines, answers that come
// after a switch or a clearing, blocked senders, the ticker's cut, relative times and typing notices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/requests/dashboard_manager.h"
#include "core/support/pipeline_fixture.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "messaging/chat/chat_manager.h"
#include "messaging/chat/chat_prefab.h"
#include "ui/navigation/object_pool.h"

namespace {

using EnumData::ConnectionType;
using messaging::ChatManager;
using messaging::ChatPrefab;

struct Line {
    std::string id, sender = "rival", message = "hello";
    int state = 0;
};
std::string Page(const std::vector<Line>& lines, int total) {
    std::string list;
    for (const Line& l : lines) {
        list += (list.empty() ? "" : ",") + std::string(R"({"_id":")") + l.id + R"(","sender_id":")" + l.sender +
                R"(","sender_username":")" + l.sender + R"(","message":")" + l.message + R"(","state":)" +
                std::to_string(l.state) + R"(,"Created_date":"2026-12-29T01:55:49.000Z"})";
    }
    return R"({"success":true,"message":"","data":[)" + list + R"(],"totalmessage":)" + std::to_string(total) + "}";
}
// Ids "prefix<from>" down to "prefix<to>": a page as the server sends it, latest first.
std::vector<Line> Lines(const std::string& prefix, int from, int to) {
    std::vector<Line> lines;
    for (int i = from; i >= to; --i) lines.push_back({prefix + std::to_string(i)});
    return lines;
}

class ChatManagerTest : public core_test::PipelineTest {
protected:
    ChatManagerTest() {
        Pipeline().logIn_id = "me";
        Pipeline().userName = "veteran";
        Pipeline().isMainLoadingComplete = true;
        ChatManager::hooks() = {};
        engine::Object& root = loop.engine.GetWorld().KeptScene().CreateRoot("Chat");
        chat = &root.AddComponent<ChatManager>();
        list = &root.AddChild("List");
        ticker = &root.AddChild("Ticker").AddComponent<engine::Label>();
        typing = &root.AddChild("Typing").AddComponent<engine::Label>();
        chat->chatPanelText = *ticker;
        chat->typingText = *typing;
        auto& pool = root.AddComponent<ui::ObjectPool>();
        auto row = [](engine::Object& parent) -> engine::Object& {
            engine::Object& made = parent.AddChild("Row");
            auto& prefab = made.AddComponent<ChatPrefab>();
            prefab.messageContentText = made.AddChild("Text").AddComponent<engine::Label>();
            prefab.messageTimeStampText = made.AddChild("Time").AddComponent<engine::Label>();
            return made;
        };
        pool.Pool = {{"ChatMessagePrefab", row, 0, list},
                     {"CommentPrefab", row, 0, list},
                     {"BlockedUserPrefab", row, 0, list},
                     {"BroadcastChatMessagePrefab", row, 0, list}};
        chat->chatPool = pool;
        loop.Frame();
    }
    // The shown lines' ids, top to bottom.
    std::vector<std::string> Shown() {
        std::vector<std::string> ids;
        for (engine::Object& child : list->Children()) {
            if (child.PendingDestroy()) continue;
            if (auto* row = child.GetComponent<ChatPrefab>()) ids.push_back(row->_id);
        }
        return ids;
    }
    ChatManager* chat = nullptr;
    engine::Object* list = nullptr;
    engine::Label* ticker = nullptr;
    engine::Label* typing = nullptr;
};

TEST_F(ChatManagerTest, HistoryEndsWithTheLatestAtTheFootAndOlderPagesGoOnTop) {
    chat->OnPageOne(ConnectionType::KingdomConnection, false, Page(Lines("k", 25, 16), 25));
    EXPECT_EQ(chat->mailsLoaded, 10);
    EXPECT_EQ(chat->totalMessagesInChatHistory, 25);
    ASSERT_EQ(Shown().size(), 10u);
    EXPECT_EQ(Shown().front(), "k16");
    EXPECT_EQ(Shown().back(), "k25");

    // A live line makes 26 lines and 11 loaded: the next page is 2, whose first line is shown already.
    messaging::ChatData live;
    live._id = "k26";
    live.sender_id = "rival";
    chat->OnLiveLine(ConnectionType::KingdomConnection, live);
    EXPECT_EQ(chat->totalMessagesInChatHistory, 26);
    EXPECT_EQ(chat->mailsLoaded / ChatManager::pageSize + 1, 2);
    chat->OnOlderPage(ConnectionType::KingdomConnection, chat->ListGeneration(), Page(Lines("k", 16, 7), 26));
    EXPECT_EQ(chat->mailsLoaded, 20) << "the line shown already is not counted twice";
    chat->OnOlderPage(ConnectionType::KingdomConnection, chat->ListGeneration(), Page(Lines("k", 6, 1), 26));
    EXPECT_EQ(chat->mailsLoaded, 26);
    EXPECT_FALSE(chat->MailsExistToLoad());
    EXPECT_EQ(Shown().front(), "k1");
    EXPECT_EQ(Shown().back(), "k26");

    // A page whose lines are all shown adds nothing; and while more lines are said to exist, such a page ends
    // the asking rather than being asked for again and again.
    chat->OnOlderPage(ConnectionType::KingdomConnection, chat->ListGeneration(), Page(Lines("k", 6, 1), 26));
    EXPECT_EQ(chat->mailsLoaded, 26);
    chat->totalMessagesInChatHistory = 40;
    chat->OnOlderPage(ConnectionType::KingdomConnection, chat->ListGeneration(), Page(Lines("k", 6, 1), 40));
    EXPECT_FALSE(chat->MailsExistToLoad());
    // A line of any other kind counts but shows nothing; a live line of the closed channel is dropped.
    Line odd{"odd"};
    odd.state = 7;
    chat->OnOlderPage(ConnectionType::KingdomConnection, chat->ListGeneration(), Page({odd}, 26));
    live._id = "a1";
    chat->OnLiveLine(ConnectionType::AllianceConnection, live);
    EXPECT_EQ(Shown().size(), 26u);
}

TEST_F(ChatManagerTest, AnswersForAnotherChannelOrAnEarlierListAreDropped) {
    chat->OnPageOne(ConnectionType::KingdomConnection, false, Page(Lines("k", 20, 11), 20));
    const std::uint64_t asked = chat->ListGeneration();
    chat->loadingTriggered = true;  // an older page is on its way

    // The list is replaced before the older page comes: the page is dropped, and the flag went with the list.
    chat->OnPageOne(ConnectionType::KingdomConnection, false, Page(Lines("k", 21, 12), 21));
    EXPECT_FALSE(chat->loadingTriggered);
    chat->OnOlderPage(ConnectionType::KingdomConnection, asked, Page(Lines("k", 10, 1), 20));
    EXPECT_EQ(chat->mailsLoaded, 10);
    EXPECT_EQ(Shown().front(), "k12");

    // A first page of the alliance that comes after the switch back to the kingdom changes nothing.
    chat->OnPageOne(ConnectionType::AllianceConnection, false, Page(Lines("a", 5, 1), 5));
    chat->OnOlderPage(ConnectionType::AllianceConnection, chat->ListGeneration(), Page(Lines("a", 5, 1), 5));
    EXPECT_EQ(Shown().front(), "k12");
    EXPECT_EQ(chat->totalMessagesInChatHistory, 21);
}

TEST_F(ChatManagerTest, ABlockedSendersLinesCountButNeverShowAndEarlierBlocksStay) {
    chat->blockedUserHashtable = {"early"};
    std::vector<Line> page = Lines("k", 10, 1);
    page[0].sender = "early";
    page[3].sender = "late";
    chat->OnPageOne(ConnectionType::KingdomConnection, false, Page(page, 30));
    EXPECT_EQ(Shown().size(), 9u);
    EXPECT_EQ(chat->mailsLoaded, 10) << "the skipped line still counts, so the next page is page 2";
    EXPECT_EQ(chat->mailsLoaded / ChatManager::pageSize + 1, 2);

    chat->blockedUserHashtable.insert("late");  // what a block's success adds
    chat->OnPageOne(ConnectionType::KingdomConnection, false, Page(page, 30));
    EXPECT_EQ(Shown().size(), 8u);
    EXPECT_EQ(chat->mailsLoaded, 10);
    EXPECT_TRUE(chat->blockedUserHashtable.contains("early"));
}

TEST_F(ChatManagerTest, TheTickerShowsTheLatestLinesCutByCharacters) {
    struct Case {
        std::string message, shown;
    };
    const Case cases[] = {
        {"exactly12chr", "exactly12chr......~rival"},
        {"thirteen chars", "thirteen cha......~rival"},
        {"short", "short......~rival"},
        {"ääääääääääääää", "ääääääääääää......~rival"},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80 x", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80 x......~rival"},
        // A broken sequence counts a character a byte, as the label draws it.
        {"\xE2\x82"
         "aaaaaaaaaaaa",
         "\xE2\x82"
         "aaaaaaaaaa......~rival"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChatManager::PreviewText({{c.message, "rival"}}, 10), c.shown) << c.message;
    }
    EXPECT_EQ(ChatManager::PreviewText({{"old", "a"}, {"new", "b"}}, 10), "new......~b\nold......~a");

    chat->OnPageOne(ConnectionType::KingdomConnection, false,
                    Page({{"3", "c", "third"}, {"2", "b", "second"}, {"1", "a", "first"}}, 3));
    EXPECT_EQ(ticker->Text(), "third......~c\nsecond......~b");
    // An empty page of another channel leaves the ticker as it was.
    chat->currentConnectionType = ConnectionType::AllianceConnection;
    chat->OnPageOne(ConnectionType::AllianceConnection, false, Page({}, 0));
    EXPECT_EQ(ticker->Text(), "third......~c\nsecond......~b");
}

TEST_F(ChatManagerTest, AgesReadInWholeUnitsUpToFiveDays) {
    struct Case {
        double seconds;
        const char* label;
    };
    const Case cases[] = {
        {0.4, "0 seconds ago"},  {59.9, "59 seconds ago"},
        {60.0, "1 minutes ago"}, {3599.0, "59 minutes ago"},
        {3600.0, "1 hours ago"}, {86399.0, "23 hours ago"},
        {86400.0, "1 days ago"}, {3 * 86400.0 + 20 * 3600.0, "3 days ago"},
    };
    for (const Case& c : cases) EXPECT_EQ(ChatPrefab::AgeText(c.seconds).value_or("kept"), c.label) << c.seconds;
    EXPECT_FALSE(ChatPrefab::AgeText(5 * 86400.0).has_value()) << "from five days on the time of day stays";

    chat->OnPageOne(ConnectionType::KingdomConnection, false, Page({{"1"}}, 1));
    ChatPrefab* row = chat->chatPrefList.front().TryGet();
    ASSERT_NE(row, nullptr);
    chat->SetRowTimes(1798509349000 + 3 * 86400000LL + 20 * 3600000LL);  // 2026-12-29T01:55:49Z and 3 days 20 h
    EXPECT_EQ(row->messageTimeStampText->Text(), "3 days ago");
    row->SetGenerationDate("not a date");
    chat->SetRowTimes(1798509349000);
    EXPECT_EQ(row->messageTimeStampText->Text(), "3 days ago") << "a date that doesn't parse keeps its label";
}

TEST_F(ChatManagerTest, TypingNoticesOfOthersOnTheOpenChannelShowUntilStopped) {
    typing->Owner().SetActive(false);
    chat->OnTypingReceived(ConnectionType::KingdomConnection,
                           R"({"user_name_typing":"veteran","user_id_typing":"me"})");
    EXPECT_FALSE(typing->Owner().ActiveSelf()) << "the player's own notice";
    chat->OnTypingReceived(ConnectionType::AllianceConnection, R"({"user_name_typing":"ally","user_id_typing":"a"})");
    EXPECT_FALSE(typing->Owner().ActiveSelf()) << "the closed channel's notice";
    chat->OnTypingReceived(ConnectionType::KingdomConnection,
                           R"({"user_name_typing":"<b>rival</b>","user_id_typing":"r"})");
    EXPECT_TRUE(typing->Owner().ActiveSelf());
    EXPECT_EQ(typing->Text(), "<b>rival</b> is typing...");
    EXPECT_FALSE(typing->style.markup);
    chat->OnTypingReceived(ConnectionType::KingdomConnection, R"({"user_name_typing":"Stopped","user_id_typing":"r"})");
    EXPECT_FALSE(typing->Owner().ActiveSelf());
    chat->OnTypingReceived(ConnectionType::KingdomConnection, "not json");
}

TEST_F(ChatManagerTest, TheAllianceChannelNeedsAnAllianceAndOlderPagesNeedAPullPastTheTop) {
    chat->SwitchToAllianceSystem();
    EXPECT_EQ(chat->currentConnectionType, ConnectionType::KingdomConnection);
    EXPECT_EQ(loop.hub.InFlight(), 0u);

    // Viewport 1000 high, content 3000: the top is at -2000, and the threshold lies beyond it.
    EXPECT_FALSE(ChatManager::PulledPastTop(-2000.0f, 3000.0f, 1000.0f, 100.0f));
    EXPECT_TRUE(ChatManager::PulledPastTop(-2101.0f, 3000.0f, 1000.0f, 100.0f));
    EXPECT_FALSE(ChatManager::PulledPastTop(-500.0f, 800.0f, 1000.0f, 100.0f)) << "a list shorter than its view";
    EXPECT_TRUE(ChatManager::WantsOlderPage(0.0f, 800.0f, 1000.0f, 100.0f)) << "which can't be pulled, so it asks";
    EXPECT_FALSE(ChatManager::WantsOlderPage(-1000.0f, 3000.0f, 1000.0f, 100.0f));
}

}  // namespace
