// The veteran's mail, played by taps: a rival's mail comes in live, is read and answered, a fresh mail goes to
// another player; a mail is starred into the saved box, two mails of page 2 are deleted, and the star is taken
// off again.
#include <gmock/gmock.h>

#include <string>

#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "messaging/mail/mail_counter.h"
#include "messaging/mail/mail_manager.h"
#include "support/journey.h"
#include "support/screen_registry.h"

namespace {

using EnumData::MailType;
using messaging::MailManager;
using ::testing::Contains;
using ::testing::HasSubstr;

// Plays the mailbox from both sides: taps and visible texts show what the player gets, while the
// MailManager's boxes give the row ids, saved states and totals that the screen does not spell
// out. Sending, starring and deleting take effect once the server's answer has come back, so tests
// note the old values first and then wait for the change. Rows belong to a box chosen by MailType,
// and the fixture turns a box, an index and a part's name into something to tap. The initialiser
// registers the mail screens' tap paths at start-up.
const bool kMailScreens = [] {
    const std::string veteran = "veteran@varnholt.test";
    support::RegisterTappedScreen("mail menu", veteran, {"Mail"});
    support::RegisterTappedScreen("mail inbox", veteran, {"Mail", "Inbox"});
    support::RegisterTappedScreen("mail inbox selection", veteran, {"Mail", "Inbox", "Select"});
    support::RegisterTappedScreen("mail sent", veteran, {"Mail", "Sent"});
    support::RegisterTappedScreen("mail saved", veteran, {"Mail", "Saved"});
    support::RegisterTappedScreen("mail system", veteran, {"Mail", "System"});
    support::RegisterTappedScreen("mail compose", veteran, {"Mail", "Write a mail"});
    support::RegisterTappedScreen("mail read", veteran,
                                  {"Mail", "Inbox", "<b>Not bold</b> & <color=red>not red</color>"});
    return true;
}();

class MailJourney : public support::Journey {
protected:
    MailManager& Mail() {
        MailManager* mail = MailManager::instance.TryGet();
        if (mail == nullptr) throw std::runtime_error("no mail manager");
        return *mail;
    }
    // The count on the badge, or 0 while it is hidden.
    int Badge() {
        messaging::MailCounter* counter = Mail().mailCounter.TryGet();
        // A badge under a hidden parent counts as hidden too, so 0 can also mean that the menu
        // around it is closed.
        if (counter == nullptr || !counter->Owner().ActiveInHierarchy()) return 0;
        return std::stoi(counter->uiText->Text());
    }
    void TapObject(engine::Object* object) {
        // A failed ASSERT leaves this helper but not the test that called it, so a missing row is
        // reported and the test's next step still runs.
        ASSERT_NE(object, nullptr);
        player.TapObject(*object);
    }
    void TapBack() { player.TapTopBack(); }
    // Gives null for an index past the end, a row whose object is gone or a part that is not
    // found, which TapObject reports. Tests fetch the part anew for each tap, since the box holds
    // its rows by handles that can run empty.
    engine::Object* RowPart(MailType box, std::size_t index, const char* part) {
        const auto& rows = Mail().BoxOf(box).rows;
        if (index >= rows.size()) return nullptr;
        engine::Object* row = rows[index].row.TryGet();
        return row != nullptr ? row->Find(part) : nullptr;
    }
};

TEST_F(MailJourney, ARivalsMailIsReadAnsweredAndAFreshMailGoesToAnother) {
    player.Login("veteran@varnholt.test", "varnholt");
    // Starting from no unread mail is what lets a later count of 1 stand for the rival's mail
    // alone.
    EXPECT_EQ(Badge(), 0);
    const support::ControlAnswer sent = server.Control().Post(
        "/control/mail",
        R"({"from":"rival","to":"veteran","subject":"A truce?","message":"Shall we talk, <b>veteran</b>?"})");
    ASSERT_THAT(sent.body, HasSubstr(R"("success":true)"));
    // The push reloads the inbox, which counts the badge, before the player opens anything.
    player.PlayUntil([&] { return Badge() == 1; }, "the badge to count the rival's mail");
    player.Tap("Mail", "Inbox");
    EXPECT_THAT(player.Texts(), Contains("1-10"));
    player.Tap("A truce?");
    player.Wait("Shall we talk, <b>veteran</b>?");
    player.PlayUntil([&] { return Badge() == 0; }, "the badge to go once the mail is read");

    player.Tap("Reply");
    // The reply fills in the receiver by itself, so only the subject and the text are typed below.
    EXPECT_THAT(player.Texts(), Contains("rival"));
    player.Type("SubjectField", "Re: truce");
    player.Type("MailField", "Agreed.");
    player.Tap("Send");
    player.Wait("Mail sent successfully");
    EXPECT_THAT(LastBody("/api/auth/sendmessagetoother"), HasSubstr("rival"));
    player.Tap("OK");
    // The answered mail is still open under the confirmation, so it is closed before going back to
    // the menu.
    player.Tap("Close");
    TapBack();
    player.Tap("Sent");
    player.Wait("Re: truce");

    TapBack();
    player.Tap("Write a mail");
    player.Type("ReceiverField", "ally");
    player.Type("SubjectField", "Harvest");
    player.Type("MailField", "Send grain.");
    player.Tap("Send");
    player.Wait("Mail sent successfully");
    // Both sends use the same path, so finding "ally" here shows that the body is the second
    // mail's and not the reply's.
    EXPECT_THAT(LastBody("/api/auth/sendmessagetoother"), HasSubstr("ally"));
}

TEST_F(MailJourney, AStarredMailIsSavedAndTwoTickedMailsOfPage2AreDeleted) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("Mail", "Inbox");
    // Copied before the star is tapped, because the list is loaded again and its rows replaced;
    // the name is needed later to find the mail in the saved box.
    const std::string starred = Mail().BoxOf(MailType::inbox).rows.at(0).personName;
    TapObject(RowPart(MailType::inbox, 0, "Star"));
    player.PlayUntil(
        [&] { return Mail().BoxOf(MailType::inbox).rows.at(0).mailSavedStatus == EnumData::MailSavedStatus::saved; },
        "the starred mail to come back saved");
    TapBack();
    player.Tap("Saved");
    player.Wait("From " + starred);

    TapBack();
    player.Tap("Inbox", "Next");
    player.Wait("11-20");
    // The range label does not prove that the rows are in, and the at() calls below throw on a
    // missing row.
    player.PlayUntil([&] { return !Mail().BoxOf(MailType::inbox).rows.empty(); }, "page 2");
    // The total and both ids are copied now, since the reload after the deletion overwrites them.
    // A total of 23, say, must come down to 21.
    const std::size_t before = static_cast<std::size_t>(Mail().BoxOf(MailType::inbox).totalMessages);
    const std::string first = Mail().BoxOf(MailType::inbox).rows.at(0).messageID;
    const std::string second = Mail().BoxOf(MailType::inbox).rows.at(1).messageID;
    TapObject(RowPart(MailType::inbox, 0, "Tick"));
    TapObject(RowPart(MailType::inbox, 1, "Tick"));
    player.Tap("Select", "Delete");
    player.PlayUntil(
        [&] { return static_cast<std::size_t>(Mail().BoxOf(MailType::inbox).totalMessages) == before - 2; },
        "the inbox to lose two mails");
    // The ids go out in one string in the order they were ticked, joined by a comma without a
    // space.
    EXPECT_THAT(LastBody("/api/auth/deletetomessage"), HasSubstr(first + "," + second));
    // Deleting from page 2 leads back to the first page, where pointer 1 goes with the range 1-10.
    EXPECT_EQ(Mail().BoxOf(MailType::inbox).pointer, 1);
    EXPECT_THAT(player.Texts(), Contains("1-10"));

    TapBack();
    player.Tap("Saved");
    player.Wait("From " + starred);
    const int saved = Mail().BoxOf(MailType::save).totalMessages;
    // The same star that saves a mail takes it out again. Row 0 is used whoever sent it, as the
    // total alone is compared: it must fall by exactly one.
    TapObject(RowPart(MailType::save, 0, "Star"));
    player.PlayUntil([&] { return Mail().BoxOf(MailType::save).totalMessages == saved - 1; },
                     "the unstarred mail to leave the saved box");
}

}  // namespace
