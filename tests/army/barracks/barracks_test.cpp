// The barracks scene's pieces: a hanger row stepping through its models, the info texts' new values, and a
// camera move with its fades.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "army/barracks/adppear_info.h"
#include "army/barracks/barrack_ui_manager.h"
#include "army/barracks/hanger_arranger.h"
#include "army/barracks/troop_line.h"
#include "army/support/army_fixture.h"
#include "engine/render/animator.h"
#include "engine/render/world_sprite.h"

namespace {

// Builds hanger rows out of bare objects. The arranger sits on one object and moves another, its
// parentHanger, so the tests read the row's offset from that one.
class BarracksTest : public army_test::ArmyTest {
protected:
    // A row of models of the given kinds, each with its turning part.
    army::HangerArranger& Row(const std::vector<std::string>& kinds) {
        engine::Object& holder = screen->AddChild("Hanger");
        auto& hanger = holder.AddComponent<army::HangerArranger>();
        engine::Object& row = screen->AddChild("Row");
        hanger.parentHanger = row;
        std::vector<engine::Handle<engine::Object>> models;
        for (const std::string& kind : kinds) {
            engine::Object& model = row.AddChild(kind);
            // The id on this component is the troop kind that the arranger is later asked to find;
            // the object gets the same name so that Shown can report it.
            auto& id = model.AddComponent<army::CharacterIDTransformGetter>();
            id._id = kind;
            id.myTransformModel = model.AddChild("Model");
            models.emplace_back(model);
        }
        hanger.ArrangeSoldiers(models, hanger.distanceGap);
        return hanger;
    }
    void Slide(army::HangerArranger& hanger) {
        // The limit of 120 frames keeps a slide that never ends from hanging the test; the checks
        // after it fail instead.
        for (int i = 0; i < 120 && hanger.onTransit; ++i) Frame();
    }
    // Every visible model adds its name and a space, so one visible model gives
    // "infantry_commoners " and a second one left on by mistake would show up in the comparison.
    std::string Shown(const army::HangerArranger& hanger) {
        std::string shown;
        for (const auto& model : hanger.inSeenObjs) {
            if (model->ActiveSelf()) shown += model->Name() + " ";
        }
        return shown;
    }
};

TEST_F(BarracksTest, AHangerRowStepsOneModelAtATimeAndStopsAtItsEnds) {
    army::HangerArranger& hanger = Row({"infantry_peasants", "infantry_commoners", "calvary_peasants"});
    // Arranging the row leaves every model hidden until one is asked for.
    EXPECT_EQ(Shown(hanger), "");
    EXPECT_EQ(hanger.SeeTheCurrentIDCharacterAndGetItsIndex("infantry_commoners"), 1);
    // The row moves left by one gap for each place: the model at index 1 is in view when the row
    // stands at minus one gap.
    EXPECT_FLOAT_EQ(hanger.parentHanger->LocalPosition().x, -hanger.distanceGap);
    EXPECT_EQ(Shown(hanger), "infantry_commoners ");

    struct Step {
        bool next;
        const char* shown;
        float rowX;  // in gaps
    };
    // The walk starts from index 1, where the call above left the row, and each step goes on from
    // the one before, so the order of these entries matters.
    const Step steps[] = {{true, "calvary_peasants ", -2.0f},
                          {true, "calvary_peasants ", -2.0f},  // past the last: nothing
                          {false, "infantry_commoners ", -1.0f},
                          {false, "infantry_peasants ", 0.0f},
                          {false, "infantry_peasants ", 0.0f}};  // before the first: nothing
    for (const Step& step : steps) {
        step.next ? hanger.NextCharacter() : hanger.PrevCharacter();
        Slide(hanger);
        EXPECT_EQ(Shown(hanger), step.shown);
        EXPECT_NEAR(hanger.parentHanger->LocalPosition().x, step.rowX * hanger.distanceGap, 0.011f);
        // The selected troop must follow the model in view, also when a step at either end changes
        // nothing. The added space matches the form Shown gives.
        EXPECT_EQ(troops->troopDataUnitSelected->troopID + " ", step.shown);
    }
}

TEST_F(BarracksTest, AKindThatHasNoModelLeavesTheRowWhereItWasAndGivesIndexZero) {
    army::HangerArranger& hanger = Row({"infantry_peasants", "infantry_commoners"});
    hanger.SeeTheCurrentIDCharacterAndGetItsIndex("infantry_commoners");
    // Zero is also the index of the first model, so the result alone can't tell an unknown kind.
    // The unmoved row does: a real move to index 0 would have put it at offset 0.
    EXPECT_EQ(hanger.SeeTheCurrentIDCharacterAndGetItsIndex("traps_peasants"), 0);
    EXPECT_FLOAT_EQ(hanger.parentHanger->LocalPosition().x, -hanger.distanceGap);
}

TEST_F(BarracksTest, TheInfoTextsShowTheTierNumberNameAndUnchangedStatsInWhite) {
    engine::Object& holder = screen->AddChild("Info");
    auto& info = holder.AddComponent<army::ADppearInfo>();
    // The texts are read from the selected troop, so it must be set before any of them is asked
    // for.
    troops->troopDataUnitSelected = troops->GetTroopDataUnit("infantry_commoners");
    troops->troopDataUnitSelected->health = 48;
    troops->troopDataUnitSelected->troopAmountTrained = 1500;
    EXPECT_EQ(info.UpdateTextFor(0)->troopInfoString, "Tier 2");
    EXPECT_EQ(info.UpdateTextFor(0)->troopInfoDataColor, info.tierNameTextColor);
    EXPECT_EQ(info.UpdateTextFor(1)->troopInfoString, "Footman");
    EXPECT_EQ(info.UpdateTextFor(4)->troopInfoString, "48");
    EXPECT_EQ(info.UpdateTextFor(4)->troopInfoDataColor, glm::vec4(1.0f));
    // Amounts in the thousands are shortened: 1500 is shown as 1.5K.
    EXPECT_EQ(info.UpdateTextFor(7)->troopInfoString, "1.5K");
    // An index that has no text gives an empty optional, so a caller must test the result before
    // using it.
    EXPECT_FALSE(info.UpdateTextFor(11).has_value());
    // Outside the training screen nothing fades.
    EXPECT_FALSE(info.DoTransitionOfTextToUpdateValues());
    EXPECT_FALSE(info.isOnTransit);
}

TEST_F(BarracksTest, ACameraMoveSwitchesTheStateAtOnceAndFadesEachSpriteTheOtherWay) {
    engine::Object& rig = screen->AddChild("Rig");
    auto& animator = rig.AddComponent<engine::Animator>();
    // The clips hold no keys. The test only needs their names, to see which one the move starts.
    for (const char* name : {"GoingIn", "GettingOut"}) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->loop = false;
        animator.AddClip(clip);
    }
    auto& manager = rig.AddComponent<army::BarrackUIManager>();
    manager.anime = animator;
    manager.speed = 4.0f;
    manager.DoTransition();  // no sprites listed: still a move
    // The state has already changed when DoTransition returns, with no frame run in between; code
    // that reads camState during a fade sees the new scene.
    EXPECT_EQ(manager.camState, EnumData::CameraStateBarrack::TroopSelectionWall);
    EXPECT_EQ(animator.CurrentClip(), "GoingIn");
    EXPECT_TRUE(manager.ifTransitsOver());

    engine::Object& shown = rig.AddChild("Shown");
    shown.AddComponent<engine::WorldSprite>();
    engine::Object& notSprite = rig.AddChild("Plain");
    // One entry has a WorldSprite and one has not. The second must be passed over without a fault
    // and without being marked hidden.
    manager.myTransObjs = {{shown, false, true, false}, {notSprite, false, false, false}};
    manager.DoTransition();
    // The same call leads back to the barracks: each move goes to the other of the two states.
    EXPECT_EQ(manager.camState, EnumData::CameraStateBarrack::BarrackScene);
    EXPECT_FALSE(manager.ifTransitsOver());
    // The fade needs frames to run, and the limit ends the loop even if it never finishes.
    for (int i = 0; i < 120 && !manager.ifTransitsOver(); ++i) Frame();
    EXPECT_LE(shown.GetComponent<engine::WorldSprite>()->color.a, 0.0f);
    EXPECT_TRUE(manager.myTransObjs[0].isHidden);
    EXPECT_FALSE(manager.myTransObjs[1].isHidden);  // not a sprite: left alone
}

}  // namespace
