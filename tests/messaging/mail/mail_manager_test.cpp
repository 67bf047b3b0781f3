// The mail hub's rules without its screens: the page labels and bounds, answers overtaken by paging, how a saved
// mail is named, the badge, the ticks, a refused delete, and the compose checks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/requests/dashboard_manager.h"
#include "core/support/pipeline_fixture.h"
#include "engine/scene/object.h"
#include "engine/widgets/input_field.h"
#include "messaging/mail/mail_counter.h"
#include "messaging/mail/mail_indicator.h"
#include "messaging/mail/mail_manager.h"

namespace {

using EnumData::MailReadStatus;
using EnumData::MailType;
using messaging::MailManager;

// A box page: each mail is {id, sender, receiver, status, saved_by_sender, saved_by_receiver}.
struct Mail {
    // The saved fields hold the id of the player who saved the mail, here "me", or nothing. The
    // status defaults to "1", which counts as read, so only mails given "0" can move the badge.
    std::string id, from, to, status = "1", savedBySender, savedByReceiver;
};
// The JSON is joined without escaping, so the values must hold no quotes or backslashes. The total
// is given apart from the list, so a page of one mail can claim that eleven exist.
std::string Page(const std::vector<Mail>& mails, int total) {
    std::string list;
    for (const Mail& m : mails) {
        list += (list.empty() ? "" : ",") + std::string(R"({"_id":")") + m.id + R"(","sender_username":")" + m.from +
                R"(","receiver_username":")" + m.to + R"(","status":")" + m.status + R"(","saved_by_sender":")" +
                m.savedBySender + R"(","saved_by_receiver":")" + m.savedByReceiver +
                R"(","subject":"s","message":"b","Created_date":"2026-12-29T01:55:49.000Z"})";
    }
    return R"({"success":true,"message":"","data":[)" + list + R"(],"totalmessage":)" + std::to_string(total) + "}";
}

// Joins the manager to its counter and the counter to its indicator, with no mail screens. Most
// tests hand a page's text straight to the manager, as if an answer had come, and read its boxes.
class MailManagerTest : public core_test::PipelineTest {
protected:
    MailManagerTest() {
        // The id decides whether a mail counts as saved by this player; the name is the one a mail
        // may not be sent to.
        Pipeline().logIn_id = "me";
        Pipeline().userName = "veteran";
        Pipeline().logInToken = "token";
        engine::Object& root = loop.engine.GetWorld().KeptScene().CreateRoot("Mail");
        mail = &root.AddComponent<MailManager>();
        engine::Object& badge = root.AddChild("Badge");
        counter = &badge.AddComponent<messaging::MailCounter>();
        indicator = &root.AddComponent<messaging::MailIndicator>();
        counter->mailIndicator = *indicator;
        mail->mailCounter = *counter;
        // Run after the handles are set, so the first frame finds the badge already joined up.
        loop.Frame();
    }
    // Reads the box's data in page order, not drawn rows, so no screen is needed.
    std::vector<std::string> Ids(MailType type) {
        std::vector<std::string> ids;
        for (const auto& row : mail->BoxOf(type).rows) ids.push_back(row.messageID);
        return ids;
    }
    MailManager* mail = nullptr;
    messaging::MailCounter* counter = nullptr;
    messaging::MailIndicator* indicator = nullptr;
};

TEST_F(MailManagerTest, PagesAreLabelledByTenAndStopAtTheEnds) {
    // Page p runs from (p - 1) * 10 + 1 to p * 10, so page 3 is 21-30.
    EXPECT_EQ(MailManager::PageRange(1), "1-10");
    EXPECT_EQ(MailManager::PageRange(2), "11-20");
    EXPECT_EQ(MailManager::PageRange(3), "21-30");

    mail->OnStartupPage(MailType::sent, Page({}, 0));
    // An empty box has no last page, yet its pointer stays at 1. Code that compares the two must
    // cope with a pointer above the maximum.
    EXPECT_EQ(mail->BoxOf(MailType::sent).maxPointer, 0);
    mail->LoadNextPage(MailType::sent);
    mail->LoadPreviousPage(MailType::sent);
    EXPECT_EQ(mail->BoxOf(MailType::sent).pointer, 1);
    EXPECT_EQ(loop.hub.InFlight(), 0u) << "neither end asks for a page";

    mail->OnStartupPage(MailType::sent, Page({{"a", "me", "rival"}}, 10));
    EXPECT_EQ(mail->BoxOf(MailType::sent).maxPointer, 1);
    // The page count rounds up: 10 mails fill one page, and the eleventh opens a second.
    mail->OnStartupPage(MailType::sent, Page({{"a", "me", "rival"}}, 11));
    EXPECT_EQ(mail->BoxOf(MailType::sent).maxPointer, 2);
    EXPECT_TRUE(mail->StartupDone(MailType::sent));
}

TEST_F(MailManagerTest, AnAnswerForAPageTheBoxLeftIsDroppedAndAnUnreadableOneKeepsTheRows) {
    mail->OnStartupPage(MailType::inbox, Page({{"a", "rival", "veteran"}}, 1));
    // The box stands at page 1, so a readable answer for page 2 is still dropped. Taking it would
    // show the rows of one page under the label of another.
    mail->OnPage(MailType::inbox, 2, Page({{"late", "rival", "veteran"}}, 12));
    EXPECT_EQ(Ids(MailType::inbox), std::vector<std::string>{"a"});
    // The right page but broken text: the rows may be replaced only once the answer has been read.
    mail->OnPage(MailType::inbox, 1, "{not json");
    EXPECT_EQ(Ids(MailType::inbox), std::vector<std::string>{"a"});
    // The same page, now readable, replaces the rows and does not add to them, so "a" is gone.
    mail->OnPage(MailType::inbox, 1, Page({{"b", "rival", "veteran"}, {"c", "ally", "veteran"}}, 2));
    EXPECT_EQ(Ids(MailType::inbox), (std::vector<std::string>{"b", "c"}));
}

// The boxes' pages, like the reports' lists, go through the pipeline's text GET: a page that can't be had says so
// in its words, and the rows stand as they were.
TEST_F(MailManagerTest, APageThatCantBeHadShowsTheTextGetsWordsAndKeepsTheRows) {
    mail->OnStartupPage(MailType::inbox, Page({{"a", "rival", "veteran"}}, 1));
    StringConstants::PRODUCTION_BASE_URL = "http://127.0.0.1:1/";  // nothing listens there
    mail->LoadPage(MailType::inbox);
    // The failure comes back later, so the request must run out before the popup and the rows are
    // checked.
    ASSERT_TRUE(Settle());
    EXPECT_THAT(shown, testing::Contains("Network Error. \nPlease Reload the Game.."));
    EXPECT_EQ(Ids(MailType::inbox), std::vector<std::string>{"a"});
}

TEST_F(MailManagerTest, RowsTakeTheirNameReadStateAndStarFromTheBox) {
    struct Case {
        MailType box;
        Mail mail;
        std::string name;
        MailReadStatus read;
        EnumData::MailAction action;
        // The side the mail came from, which differs from the box only for saved mails, where it
        // also picks "To" or "From" for the name.
        MailType origin;
    };
    using A = EnumData::MailAction;
    // The star follows the side that matches the box: the receiver's mark in the inbox, the
    // sender's in the sent box. Mail 4 has status "0" and still shows as read, because the sent
    // box has no unread mails.
    const Case cases[] = {
        {MailType::inbox, {"1", "rival", "veteran", "0"}, "rival", MailReadStatus::unread, A::save, MailType::inbox},
        {MailType::inbox,
         {"2", "rival", "veteran", "1", "", "me"},
         "rival",
         MailReadStatus::read,
         A::unsave,
         MailType::inbox},
        {MailType::inbox, {"3", "rival", "veteran", "2"}, "rival", MailReadStatus::read, A::save, MailType::inbox},
        {MailType::sent, {"4", "veteran", "ally", "0", "me"}, "ally", MailReadStatus::read, A::unsave, MailType::sent},
        {MailType::save,
         {"5", "veteran", "ally", "1", "me"},
         "To ally",
         MailReadStatus::read,
         A::unsave,
         MailType::sent},
        {MailType::save,
         {"6", "rival", "veteran", "0", "", "me"},
         "From rival",
         MailReadStatus::unread,
         A::unsave,
         MailType::inbox},
        // Saved on neither side: shown as a mail from its sender.
        {MailType::save,
         {"7", "rival", "veteran", "1"},
         "From rival",
         MailReadStatus::read,
         A::unsave,
         MailType::inbox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mail.id);
        // Each page replaces the one before, so the box holds only this case's mail and row 0 is
        // the one to check.
        mail->OnStartupPage(c.box, Page({c.mail}, 1));
        ASSERT_EQ(mail->BoxOf(c.box).rows.size(), 1u);
        const MailManager::MailInfo& row = mail->BoxOf(c.box).rows[0];
        EXPECT_EQ(row.personName, c.name);
        EXPECT_EQ(row.mailReadStatus, c.read);
        EXPECT_EQ(row.mailType, c.origin);
        // In the saved box the action is not compared.
        if (c.box != MailType::save) EXPECT_EQ(row.mailActionToBeDone, c.action);
    }
}

TEST_F(MailManagerTest, TheBadgeCountsTheUnreadOfTheLoadedInboxPage) {
    mail->OnStartupPage(
        MailType::inbox,
        Page({{"a", "r", "v", "0"}, {"b", "r", "v", "1"}, {"c", "r", "v", "0"}, {"d", "r", "v", "0"}}, 4));
    EXPECT_TRUE(counter->Owner().ActiveSelf());
    EXPECT_TRUE(indicator->Running());
    // Counted from the statuses on the page: "0", "1", "0", "0" make three, although the total is
    // four.
    EXPECT_EQ(mail->UnreadInboxCount(), 3);

    // The count is taken afresh from the new page, so the badge goes out without any mail being
    // marked as read one by one.
    mail->OnPage(MailType::inbox, 1, Page({{"a", "r", "v", "1"}}, 1));
    EXPECT_FALSE(counter->Owner().ActiveSelf());
    EXPECT_FALSE(indicator->Running());
    // Unread mail in other boxes does not count.
    mail->OnStartupPage(MailType::save, Page({{"s", "r", "v", "0", "", "me"}}, 1));
    EXPECT_FALSE(counter->Owner().ActiveSelf());
}

TEST_F(MailManagerTest, TicksFollowEveryRowAndSelectAllFlipsThePage) {
    mail->OnStartupPage(MailType::inbox, Page({{"a", "r", "v"}, {"b", "r", "v"}, {"c", "r", "v"}}, 3));
    // A reference into the manager, so the checks below see each change without fetching the box
    // again.
    const MailManager::Box& box = mail->BoxOf(MailType::inbox);
    // Ticked out of page order on purpose: the third tick completes the page, and the list keeps
    // the order of the clicks.
    for (const char* id : {"a", "c", "b"}) mail->OnSelectButtonClicked(id, MailType::inbox, {});
    EXPECT_TRUE(box.selectedAll);
    EXPECT_EQ(mail->DeleteStringsInThisPage(MailType::inbox), (std::vector<std::string>{"a", "c", "b"}));
    // A second click on a ticked mail takes its tick away, and one missing tick is enough to end
    // "all selected".
    mail->OnSelectButtonClicked("c", MailType::inbox, {});
    EXPECT_FALSE(box.selectedAll);
    mail->MultipleSelect(MailType::inbox);
    EXPECT_TRUE(box.selectedAll);
    // With "a" and "b" still ticked, selecting all adds no second copy of them, and the list now
    // follows the page.
    EXPECT_EQ(box.deletetables, (std::vector<std::string>{"a", "b", "c"}));
    mail->MultipleSelect(MailType::inbox);
    EXPECT_FALSE(box.selectedAll);
    EXPECT_TRUE(box.deletetables.empty());

    // The saved box has no ticks; an id not on the page is not deleted.
    mail->OnSelectButtonClicked("a", MailType::save, {});
    EXPECT_TRUE(mail->BoxOf(MailType::save).deletetables.empty());
    mail->OnSelectButtonClicked("gone", MailType::inbox, {});
    EXPECT_TRUE(mail->DeleteStringsInThisPage(MailType::inbox).empty());

    // Any page load clears the ticks of every box.
    mail->OnSelectButtonClicked("a", MailType::inbox, {});
    mail->Refresh(MailType::system);
    EXPECT_TRUE(box.deletetables.empty());
    // The refresh has sent a request, which is let finish before the test ends.
    ASSERT_TRUE(Settle());
}

TEST_F(MailManagerTest, ARefusedDeleteKeepsTheTicksSoDeleteCanBePressedAgain) {
    mail->OnStartupPage(MailType::inbox, Page({{"a", "r", "v"}, {"b", "r", "v"}}, 2));
    mail->OnSelectButtonClicked("b", MailType::inbox, {});
    mail->DeleteMessages(MailType::inbox);  // the test peer knows no mail: refused
    // Shows that a request really left, so the tick kept below was kept after a refusal and not
    // because nothing was sent.
    EXPECT_GT(loop.hub.InFlight(), 0u);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(mail->BoxOf(MailType::inbox).deletetables, std::vector<std::string>{"b"});
    mail->DeleteMessages(MailType::inbox);
    EXPECT_GT(loop.hub.InFlight(), 0u) << "the second press sends again";
    ASSERT_TRUE(Settle());

    // Called directly because the test peer refuses every delete. It takes the named mails off the
    // tick list.
    mail->RemoveSelectedTickedMails(MailType::inbox, {"b"});
    EXPECT_TRUE(mail->BoxOf(MailType::inbox).deletetables.empty());
    mail->DeleteMessages(MailType::inbox);
    EXPECT_EQ(loop.hub.InFlight(), 0u) << "nothing ticked sends nothing";
}

TEST_F(MailManagerTest, ComposeChecksStopASendBeforeAnyRequestLeaves) {
    engine::Object& root = loop.engine.GetWorld().KeptScene().CreateRoot("Fields");
    auto field = [&root](const char* name) -> engine::InputField& {
        // The scene owns the field, so the reference outlives this helper.
        return root.AddChild(name).AddComponent<engine::InputField>();
    };
    engine::InputField& to = field("To");
    engine::InputField& subject = field("Subject");
    engine::InputField& body = field("Body");
    mail->receiverNameField = to;
    mail->subjectField = subject;
    mail->mailField = body;
    loop.Frame();

    struct Case {
        std::string to, subject, body, popup;
    };
    // Each case breaks one rule and meets the others, so the popup can only come from that rule.
    // The last one names the player set in the fixture.
    const Case cases[] = {
        {"", "s", "b", "Please enter the receiver name!"},
        {"rival", "", "b", "Please enter the subject of your mail!"},
        {"rival", "s", "", "Please enter the mail you want to send!"},
        {"veteran", "s", "b", "You cant mail yourself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        // Emptied so that the last popup belongs to this case and not to the one before.
        shown.clear();
        to.SetText(c.to);
        subject.SetText(c.subject);
        body.SetText(c.body);
        mail->SendMail();
        EXPECT_EQ(loop.hub.InFlight(), 0u);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), c.popup);
    }
    // The subject and body still hold "s" and "b" from the last case, so only the name decides. It
    // is compared with its case: "Veteran" is not "veteran", and the mail goes out.
    to.SetText("Veteran");  // another player's name, differing only in case
    mail->SendMail();
    EXPECT_GT(loop.hub.InFlight(), 0u);
    ASSERT_TRUE(Settle());

    // A reply locks the receiver; a fresh mail empties and unlocks it.
    mail->ComposePanel("rival", "Re: s");
    EXPECT_EQ(to.Text(), "rival");
    EXPECT_TRUE(to.readOnly);
    EXPECT_EQ(subject.Text(), "Re: s");
    // Without arguments this is a fresh mail. If the lock of the reply stayed, the player could
    // not type a receiver.
    mail->ComposePanel();
    EXPECT_EQ(to.Text(), "");
    EXPECT_FALSE(to.readOnly);
}

}  // namespace
