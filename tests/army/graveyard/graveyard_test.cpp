// The graveyard: which deaths make a card and which group under one, the group arrow, and what an answer does
// before the graveyard is first shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "army/graveyard/executed_hero_script.h"
#include "army/graveyard/graveyard.h"
#include "army/graveyard/graveyard_layout.h"
#include "army/graveyard/graveyard_requests.h"
#include "core/frame/game_manager.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"
#include "ui/effects/building_portrait.h"

namespace {

// The fixture builds a small world in which the player is "me" and the graveyard panel exists but
// has never been active. Tests feed JSON answers straight to GraveyardRequests::OnGraveyard and
// read the cards back from the Graveyard component. Shown() normally comes first, because an
// answer given before the first showing makes no cards.
class GraveyardTest : public ::testing::Test, protected testing_support::WidgetWorld {
protected:
    void SetUp() override {
        Open();
        // The user name decides the list a death lands in: one whose owner is "me" goes to
        // otherHeros, and one whose killer is "me" goes to userheros.
        core::DashboardManager::instance().userName = "me";
        engine::Object& managers = screen->AddChild("Managers");
        registry = &managers.AddComponent<core::GameManager>();
        // The card templates are registered before the panel is built and before any answer can
        // ask for a card.
        army::RegisterGraveyardTemplates(*registry);
        panel = &engine::MakeWidget(*screen, "Graveyard Panel").Owner();
        army::BuildGraveyardPanel(*panel);
        // The panel is hidden before the first frame, so the graveyard's first showing happens in
        // Shown() and a test can act ahead of it.
        panel->SetActive(false);
        Frame();
    }
    void TearDown() override {
        // A last frame lets work still pending from the test run, so that a fault it raises is
        // counted too.
        Frame();
        EXPECT_EQ(engine::FaultCount(), 0);
    }

    // One death: its kind, killer, owner and hero.
    static std::string Death(const std::string& kind, const std::string& killer, const std::string& owner,
                             const std::string& hero) {
        // The names are pasted in without escaping, so a quote or backslash in one would break the
        // JSON.
        return R"({"attack_type":")" + kind +
               R"(","Created_date":"2026-12-01T10:00:00.000Z","userinfo":{"username":")" + killer +
               R"("},"otheruserinfo":{"username":")" + owner + R"("},"heroinfo":{"hero_name":")" + hero + R"("}})";
    }
    static std::string Answer(const std::vector<std::string>& deaths) {
        std::string list;
        // The comma depends on the text gathered so far, so the first death gets none. With no
        // deaths the result is a valid empty "data" array.
        for (const std::string& death : deaths) list += (list.empty() ? "" : ",") + death;
        return R"({"success":true,"data":[)" + list + "]}";
    }
    army::Graveyard& Shown() {
        panel->SetActive(true);
        // The component is used only after a frame with the panel active, which gives it the
        // chance to start.
        Frame();
        return *panel->GetComponent<army::Graveyard>();
    }
    // Each card of a list: its kill text, hero name and the number of sub-cards under it.
    static std::vector<std::string> Cards(const std::vector<engine::Handle<army::ExecutedHeroScript>>& cards) {
        std::vector<std::string> shown;
        shown.reserve(cards.size());
        for (const auto& card : cards) {
            // For example, a card for Aldric killed by rival with one more death under it reads
            // "Killed By rival / Aldric / 1".
            shown.push_back(card->killDescriptionText->Text() + " / " + card->heroNameText->Text() + " / " +
                            std::to_string(card->executedSimilarHero.size()));
        }
        return shown;
    }

    core::GameManager* registry = nullptr;
    engine::Object* panel = nullptr;
};

// The deaths are interleaved on purpose: Corwin must join Aldric's card although a monster kill
// lies between them, so grouping goes by name and not by adjacency. Brenna and Dagny share an
// empty killer name and still get a card each.
TEST_F(GraveyardTest, DeathsGroupByTheOtherPlayerAndMonsterKillsStandAlone) {
    army::Graveyard& graveyard = Shown();
    army::GraveyardRequests::OnGraveyard(Answer({
        Death("SoloAttack", "rival", "me", "Aldric"),
        Death("MonsterAttack", "", "me", "Brenna"),
        Death("RallyAttack", "rival", "me", "Corwin"),
        Death("MonsterAttack", "", "me", "Dagny"),
        // The player's kills of one owner's heroes: a rally first, then kills of the other kinds.
        Death("RallyAttack", "me", "ally", "Ulf"),
        Death("SoloAttack", "me", "ally", "Sigrid"),
        Death("EncampmentAttack", "me", "ally", "Bjorn"),
        Death("SoloAttack", "me", "foe", "Harald"),
        Death("Unknown", "me", "foe", "Nobody"),
    }));
    EXPECT_EQ(Cards(graveyard.otherHeros),
              (std::vector<std::string>{"Killed By rival / Aldric / 1", "Killed By Monster / Brenna / 0",
                                        "Killed By Monster / Dagny / 0"}));
    // Every further kill of that owner's heroes, in any of the four battle kinds, is a sub-card.
    ASSERT_EQ(graveyard.userheros.size(), 4u);  // two cards, and the two sub-cards of the first
    // This list holds sub-cards next to their card, in the order Ulf, Sigrid, Bjorn, Harald.
    // otherHeros above holds top cards only, which is why Corwin shows there just as a count of 1.
    army::ExecutedHeroScript& ally = *graveyard.userheros[0];
    EXPECT_EQ(ally.killDescriptionText->Text(), "Killed ally's Hero");
    std::vector<std::string> grouped;
    for (const auto& sub : ally.executedSimilarHero) {
        grouped.push_back(sub->heroNameText->Text());
        // Sub-cards begin hidden; the arrow of their card brings them into view.
        EXPECT_FALSE(sub->Owner().ActiveSelf());
    }
    EXPECT_EQ(grouped, (std::vector<std::string>{"Sigrid", "Bjorn"}));
    // Harald being last also shows that the death of kind "Unknown" made no card, since it came
    // after his and named the same owner.
    EXPECT_EQ(graveyard.userheros.back()->heroNameText->Text(), "Harald");
    EXPECT_FALSE(ally.heroMartyrDate->Text().empty());
}

TEST_F(GraveyardTest, ACardPicturesItsHeroAndAnUnknownHeroKeepsTheSkull) {
    army::Graveyard& graveyard = Shown();
    // The first death is written by hand because Death() has no stats_key, the field the portrait
    // is chosen by. It has no Created_date either and must still make a card.
    army::GraveyardRequests::OnGraveyard(Answer({
        R"({"attack_type":"SoloAttack","userinfo":{"username":"rival"},"otheruserinfo":{"username":"me"},)"
        R"("heroinfo":{"hero_name":"Brenna","stats_key":"hero_brenna"}})",
        Death("MonsterAttack", "", "me", "Nobody"),
    }));
    ASSERT_EQ(graveyard.otherHeros.size(), 2u);
    const ui::BuildingPortrait* known = graveyard.otherHeros[0]->heroPicture.TryGet();
    const ui::BuildingPortrait* unknown = graveyard.otherHeros[1]->heroPicture.TryGet();
    // Both cards have a portrait component, whether or not it has a picture. The assertions stop
    // the test before a null one is read.
    ASSERT_NE(known, nullptr);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(known->Building(), "hero_brenna");
    EXPECT_TRUE(known->Owner().ActiveSelf());
    // Without a stats_key the portrait's object stays inactive.
    EXPECT_FALSE(unknown->Owner().ActiveSelf());
}

TEST_F(GraveyardTest, TheArrowOpensAndClosesTheGroupAndANewAnswerReplacesEveryCard) {
    army::Graveyard& graveyard = Shown();
    army::GraveyardRequests::OnGraveyard(
        Answer({Death("SoloAttack", "rival", "me", "Aldric"), Death("SoloAttack", "rival", "me", "Brenna"),
                Death("MonsterAttack", "", "me", "Corwin")}));
    // Three deaths give two cards: Aldric with Brenna under him, and Corwin, killed by a monster,
    // alone.
    ASSERT_EQ(graveyard.otherHeros.size(), 2u);
    army::ExecutedHeroScript& card = *graveyard.otherHeros[0];
    ASSERT_EQ(card.executedSimilarHero.size(), 1u);
    // Only a card with a group under it has an arrow to open it.
    EXPECT_TRUE(card.arrowScreenImage->ActiveSelf());
    EXPECT_FALSE(graveyard.otherHeros[1]->arrowScreenImage->ActiveSelf());
    army::ExecutedHeroScript& sub = *card.executedSimilarHero[0];
    EXPECT_EQ(sub.heroNameText->Text(), "Brenna");
    // One call flips the showing flag, the sub-cards and the arrow together, and the same call
    // flips them back.
    card.setHeroState();
    EXPECT_TRUE(card.showing);
    EXPECT_TRUE(sub.Owner().ActiveSelf());
    // The open arrow is a quarter turn, read back as 270 degrees, which is the same rotation as
    // -90. The tolerance absorbs rounding in the conversion to angles.
    EXPECT_NEAR(card.arrowScreenImage->LocalEulerAngles().z, 270.0f, 0.01f);
    card.setHeroState();
    EXPECT_FALSE(sub.Owner().ActiveSelf());
    EXPECT_NEAR(card.arrowScreenImage->LocalEulerAngles().z, 0.0f, 0.01f);

    // A handle is taken because the next answer destroys the card: the references card and sub
    // must not be used after that, while a handle can still be asked whether its target lives.
    const engine::Handle<army::ExecutedHeroScript> old(card);
    army::GraveyardRequests::OnGraveyard(Answer({}));
    // The frame lets the removal of the old cards finish before the handle is tested.
    Frame();
    EXPECT_FALSE(old);
    EXPECT_TRUE(graveyard.otherHeros.empty());
    EXPECT_TRUE(graveyard.userheros.empty());
}

TEST_F(GraveyardTest, AnAnswerBeforeTheGraveyardIsFirstShownIsOnlyKept) {
    // The list of graveyards is static and outlives a single test, so it is emptied to make sure
    // no graveyard is known when the answer arrives.
    army::Graveyard::graveyards.clear();
    army::GraveyardRequests::OnGraveyard(Answer({Death("MonsterAttack", "", "me", "Aldric")}));
    EXPECT_EQ(army::GraveyardRequests::graveYardData.data.size(), 1u);
    // Showing the panel does not turn the kept answer into cards by itself; onSetData does that
    // from graveYardData.
    army::Graveyard& graveyard = Shown();
    EXPECT_TRUE(graveyard.otherHeros.empty());
    graveyard.onSetData();
    EXPECT_EQ(Cards(graveyard.otherHeros), (std::vector<std::string>{"Killed By Monster / Aldric / 0"}));
}

}  // namespace
