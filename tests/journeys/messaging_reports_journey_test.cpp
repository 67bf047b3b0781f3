// The veteran's reports, played by taps: a scout sent to the rival comes home and its report heads the scouting
// list; a battle's, a scout's and a gathering's popup each open from their rows; and a page of scouting reports is
// ticked whole and deleted, so the badge falls by ten.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "art/icons/icons.h"
#include "art/messaging/mail_sprites.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "march_journey.h"
#include "messaging/mail/mail_counter.h"
#include "messaging/reports/report_manager.h"
#include "support/screen_registry.h"

namespace {

using EnumData::ReportType;
using messaging::ReportManager;
using ::testing::Contains;
using ::testing::HasSubstr;

const bool kReportScreens = [] {
    const std::string veteran = "veteran@varnholt.test";
    support::RegisterTappedScreen("report menu", veteran, {"Mail", "Reports"});
    support::RegisterTappedScreen("battle reports", veteran, {"Mail", "Reports", "Battles"});
    support::RegisterTappedScreen("scouting reports", veteran, {"Mail", "Reports", "Scouting"});
    support::RegisterTappedScreen("scouting reports selection", veteran, {"Mail", "Reports", "Scouting", "Select"});
    support::RegisterTappedScreen("gathering reports", veteran, {"Mail", "Reports", "Gathering"});
    return true;
}();

class ReportsJourney : public march_journey::MarchJourney {
protected:
    ReportManager& Reports() {
        ReportManager* reports = ReportManager::instance.TryGet();
        if (reports == nullptr) throw std::runtime_error("no report manager");
        return *reports;
    }
    int Badge() {
        messaging::MailCounter* counter = Reports().reportCounter.TryGet();
        if (counter == nullptr || !counter->Owner().ActiveSelf()) return 0;  // shown while its menu is
        return std::stoi(counter->uiText->Text());
    }
    void TapObject(engine::Object* object) {
        ASSERT_NE(object, nullptr);
        player.TapObject(*object);
    }
    void TapBack() { player.TapTopBack(); }
    engine::Object* RowPart(ReportType type, std::size_t index, const char* part) {
        const auto& rows = Reports().ListOf(type).rows;
        if (index >= rows.size()) return nullptr;
        engine::Object* row = rows[index].row.TryGet();
        return row != nullptr ? row->Find(part) : nullptr;
    }
    // Opens the first row's popup of the list shown, checks it for `expected`, and closes it.
    void SeeFirst(ReportType type, const std::string& expected) {
        TapObject(RowPart(type, 0, "SeePlace/See"));
        EXPECT_THAT(player.Texts(), Contains(HasSubstr(expected)));
        player.Tap("Close");
        player.Advance(std::chrono::seconds(1));
    }
};

TEST_F(ReportsJourney, AScoutsReportIsListedEachPopupOpensAndAPageIsDeleted) {
    player.Login("veteran@varnholt.test", "varnholt");
    const int seeded = Badge();
    EXPECT_GT(seeded, 30) << "three lists of more than ten";

    const std::string body = Control("/control/marches/scout", R"({"from":"veteran","to":"rival"})");
    const std::int64_t way = std::stoll(Field(body, "total_time"));
    Advance(std::chrono::seconds(2 * way + 1));  // there and home: the homecoming reloads the scouting list
    EXPECT_EQ(Badge(), seeded + 1);

    player.Tap("Mail", "Reports", "Scouting");
    EXPECT_THAT(player.Texts(), Contains("Scouted rival"));
    EXPECT_THAT(player.Texts(), Contains("1-10"));
    // The hostile name is one row's words, as typed.
    EXPECT_THAT(player.Texts(), Contains("Scouted <b>Not bold</b> & <color=red>not red</color>"));
    SeeFirst(ReportType::Scout, "X: ");
    player.Tap("Next");
    EXPECT_THAT(player.Texts(), Contains("11-20"));
    player.Tap("Previous");

    // A tick survives the list's reload by the next scout's homecoming and is drawn on the rebuilt row.
    player.Tap("Select", "Tick");
    const messaging::ReportManager::List& scouting = messaging::ReportManager::instance->ListOf(ReportType::Scout);
    ASSERT_EQ(scouting.ticks.size(), 1u);
    const std::string ticked = scouting.ticks.front();
    Control("/control/marches/scout", R"({"from":"veteran","to":"rival"})");
    Advance(std::chrono::seconds(2 * way + 1));
    EXPECT_EQ(Badge(), seeded + 2);
    const auto row = std::find_if(scouting.rows.begin(), scouting.rows.end(),
                                  [&](const messaging::ReportManager::ShownRow& shown) { return shown.id == ticked; });
    ASSERT_NE(row, scouting.rows.end()) << "the ticked report is still on page 1";
    const engine::Image* tick = row->tickImage.TryGet();
    ASSERT_NE(tick, nullptr);
    const engine::Sprite drawn = art::Icons::Shared().Get(art::mail::kTicked);
    EXPECT_EQ(tick->sprite.texture, drawn.texture);
    EXPECT_EQ(tick->sprite.uv, drawn.uv) << "the rebuilt row shows its tick";

    player.Tap("Select all", "Delete");
    EXPECT_THAT(LastBody("/api/auth/deletereports"), HasSubstr("\"type\":\"Scout\""));
    EXPECT_EQ(Badge(), seeded + 2 - 10);
    EXPECT_THAT(player.Texts(), Contains("1-10"));
    TapBack();

    player.Tap("Battles");
    SeeFirst(ReportType::AttackReports, "Army");
    TapBack();
    player.Tap("Gathering");
    EXPECT_THAT(player.Texts(), Contains(HasSubstr("Resource Tile")));
    SeeFirst(ReportType::GathringReports, "Resources gathered");
}

}  // namespace
