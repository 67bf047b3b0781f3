// The veteran's chat, played by taps: typing is seen by a rival, a line comes back by echo into the list and
// the ticker, history scrolls to its first line, the alliance channel opens, and a tapped line leads to a quick
// mail; two rivals are blocked, stay hidden after a restart while history still reaches its start, and one is
// unblocked again.
#include <gmock/gmock.h>

#include <string>

#include "engine/scene/object.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "messaging/chat/chat_manager.h"
#include "messaging/chat/chat_prefab.h"
#include "support/journey.h"
#include "support/screen_registry.h"

namespace {

using messaging::ChatManager;
using ::testing::HasSubstr;

// Drives the chat with the player's taps and typing, while the server's control endpoints play the
// other users. The fixture's helpers read the rows and the ticker out of the live ChatManager, so
// a test can compare what was sent with what the labels hold. A line shows up in the list some
// time after it is sent, so tests wait with PlayUntil before they assert on it. The constant
// exists for its initialiser, which registers the tap paths of the chat's screens at start-up,
// before a test body runs.
const bool kChatScreens = [] {
    const std::string veteran = "veteran@varnholt.test";
    support::RegisterTappedScreen("chat", veteran, {"ChatStrip"});
    support::RegisterTappedScreen("chat alliance", veteran, {"ChatStrip", "AllianceChannel"});
    support::RegisterTappedScreen("chat blocked list", veteran, {"ChatStrip", "BlockedList"});
    support::RegisterTappedScreen("chat line menu", veteran, {"ChatStrip", "[ASH] rival"});
    support::RegisterTappedScreen("chat player popup", veteran, {"ChatStrip", "[ASH] rival", "Profile"});
    return true;
}();

class ChatJourney : public support::Journey {
protected:
    // Looked up again on each call, so the helpers find the present manager after a Restart. It
    // throws because ASSERT macros cannot be used in a function that returns a value.
    ChatManager& Chat() {
        ChatManager* chat = ChatManager::instance.TryGet();
        if (chat == nullptr) throw std::runtime_error("no chat manager");
        return *chat;
    }
    // The shown lines' senders' names as their rows read them, and their words.
    bool AnyRowSays(const std::string& words) {
        // Matches a case-sensitive part of a row's words and skips rows or labels that are gone.
        // It searches the manager's list, not the visible area, so a line scrolled out of view
        // still counts, and an empty list gives false.
        for (const auto& handle : Chat().chatPrefList) {
            const messaging::ChatPrefab* row = handle.TryGet();
            const engine::Label* text = row != nullptr ? row->messageContentText.TryGet() : nullptr;
            if (text != nullptr && text->Text().find(words) != std::string::npos) return true;
        }
        return false;
    }
    bool AnyRowFrom(const std::string& name) {
        for (const auto& handle : Chat().chatPrefList) {
            const messaging::ChatPrefab* row = handle.TryGet();
            const engine::Label* who = row != nullptr ? row->playerNameText.TryGet() : nullptr;
            // Anchoring on the tag's closing bracket keeps "rival" from matching a longer name
            // with the same ending: "[ASH] rival" fits, "[ASH] archrival" does not.
            if (who != nullptr && who->Text().ends_with("] " + name)) return true;
        }
        return false;
    }
    std::string Ticker() {
        const engine::Label* ticker = Chat().chatPanelText.TryGet();
        return ticker != nullptr ? ticker->Text() : std::string();
    }
    // Pulls the list down past its oldest line until the whole history is in.
    void ScrollToTheStart() {
        // The limit of 20 pulls stops the loop if the history never reports its end; the
        // expectation below then fails and prints how far loading got. With nothing left to load,
        // no pull is made.
        for (int pull = 0; pull < 20 && Chat().MailsExistToLoad(); ++pull) {
            player.Drag({360.0f, 420.0f}, {360.0f, 1000.0f});
        }
        EXPECT_FALSE(Chat().MailsExistToLoad()) << Chat().mailsLoaded << " of " << Chat().totalMessagesInChatHistory;
    }
    // Takes the name as the row draws it, alliance tag included, because it is a tap target;
    // AnyRowFrom takes the bare name. The last OK clears the confirmation, so the caller can go on
    // tapping in the chat.
    void Block(const std::string& shownName) {
        player.Tap(shownName, "Profile", "Block");
        player.Wait("Are you sure you want to block");
        player.Tap("Yes");
        player.Wait("Player blocked.");
        player.Tap("OK");
    }
};

TEST_F(ChatJourney, ALineIsTypedSentEchoedAndHistoryScrollsToItsStart) {
    player.Login("veteran@varnholt.test", "varnholt");
    EXPECT_THAT(Ticker(), HasSubstr("......~"));
    player.Tap("ChatStrip");
    player.Wait("Kingdom Chat");

    player.Type("ChatField", "Hail, <b>realm</b>");
    // Asked before Send, while the line is still being written.
    EXPECT_THAT(server.Control().Get("/control/chat/typing").body, HasSubstr(R"("user_name_typing":"veteran")"));
    player.Tap("Send");
    player.PlayUntil([&] { return AnyRowSays("Hail, <b>realm</b>"); }, "the line to come back by echo");
    // The ticker keeps the first 12 characters and counts markup as plain characters: "Hail, " is
    // 6, "<b>" makes 9 and "rea" makes 12, followed by the dots, "~" and the sender.
    EXPECT_THAT(Ticker(), HasSubstr("Hail, <b>rea......~veteran"));

    server.Control().Post("/control/chat/typing", R"({"from":"rival","channel":"kingdom"})");
    player.Wait("rival is typing...");
    server.Control().Post("/control/chat", R"({"from":"rival","channel":"kingdom","message":"Well met"})");
    player.PlayUntil([&] { return AnyRowSays("Well met"); }, "the rival's line");

    ScrollToTheStart();
    EXPECT_TRUE(AnyRowSays("The first word ever spoken here."));

    player.Tap("AllianceChannel");
    player.Wait("Alliance Chat");
    player.PlayUntil([&] { return AnyRowSays("Rally at the gate, hour 13."); }, "the alliance's page");
    // Checked after the alliance's line has arrived, so it shows that the kingdom's rows were
    // replaced and not merely that the list was still empty.
    EXPECT_FALSE(AnyRowSays("Well met"));

    player.Tap("ally", "Profile", "Quick Mail");
    EXPECT_FALSE(Shown("Quick Mail")) << "the player popup makes way for the composer";
    EXPECT_THAT(player.Texts(), ::testing::Contains("ally"));
    bool composing = false;
    for (const support::ScreenControl& control : player.Look().controls) composing |= control.name == "ReceiverField";
    EXPECT_TRUE(composing) << "the composer is open";
}

TEST_F(ChatJourney, BlockedRivalsStayHiddenAfterARestartUntilUnblocked) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("ChatStrip");
    // Without a rival's row at the start, the wait for those rows to go would pass at once and
    // prove nothing.
    ASSERT_TRUE(AnyRowFrom("rival"));
    Block("[ASH] rival");
    player.PlayUntil([&] { return !AnyRowFrom("rival"); }, "the rival's lines to go");
    EXPECT_THAT(LastBody("/api/auth/bocktokingdomuser"), HasSubstr("block_user_id"));
    ScrollToTheStart();
    Block("newcomer");  // outside any alliance: no tag before the name
    player.PlayUntil([&] { return !AnyRowFrom("newcomer"); }, "the newcomer's lines to go");

    player.Restart();
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("ChatStrip");
    EXPECT_FALSE(AnyRowFrom("rival"));
    EXPECT_FALSE(AnyRowFrom("newcomer"));
    // Hidden lines must not keep the loading from reaching its end. The pull also gives the next
    // check its meaning, since the oldest line would be absent anyway until its page is loaded.
    ScrollToTheStart();
    EXPECT_FALSE(AnyRowSays("The first word ever spoken here.")) << "the rival said it";

    player.Tap("BlockedList");
    player.Wait("rival");
    // Two players are blocked and this tap names neither, so the last wait accepts lines from
    // either one.
    player.Tap("Unblock");
    player.Wait("Are you sure that you want to un-block");
    player.Tap("Yes");
    player.Wait("Player unblocked.");
    player.Tap("OK");
    player.PlayUntil([&] { return AnyRowFrom("rival") || AnyRowFrom("newcomer"); }, "an unblocked player's lines");
}

TEST_F(ChatJourney, HostileLinesAreDrawnAsTheyCameInsideTheirOwnRows) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("ChatStrip");
    const std::string hostile[] = {
        "<b>bold?</b> <size=300>big?</size> <color=#ff0000>red?</color>",
        std::string(180, 'W'),
        R"(\u0645\u0631\u062d\u0628\u0627 \u064a\u0627 \u0623\u0647\u0644 \u0627\u0644\u0645\u0645\u0644\u0643\u0629)",  // right to left
        R"(\ud80c\udc00\ud80c\udc01 \u2603 \uffff end)",  // no font has the first two
        std::string(10000, 'x'),
    };
    for (const std::string& line : hostile) {
        server.Control().Post("/control/chat", R"({"from":"rival","channel":"kingdom","message":")" + line + "\"}");
    }
    // Posted last, so waiting for it gives the earlier lines time to arrive too. The match needs
    // all 10000 characters, so the row may not shorten the text.
    player.PlayUntil([&] { return AnyRowSays(std::string(10000, 'x')); }, "the longest line");
    EXPECT_TRUE(AnyRowSays("<b>bold?</b> <size=300>big?</size>"));
    player.Advance(std::chrono::seconds(1));
    for (const support::ScreenText& text : player.Look().texts) {
        EXPECT_FALSE(text.overflows) << text.text.substr(0, 60);
        // One unit of slack allows for rounding in the measured widths. The message is cut to 60
        // characters so that a failure on the longest line stays readable.
        EXPECT_LE(text.ink.width, text.full.width + 1.0f) << text.text.substr(0, 60);
    }
    EXPECT_THAT(Ticker(), HasSubstr("xxxxxxxxxxxx......~rival"));
}

}  // namespace
