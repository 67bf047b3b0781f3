// The animator: keyframes land on the named child, loops wrap and raise their events once a pass, a clip that
// ends says so, an unknown clip changes nothing, and triggers are consumed once.
#include <gtest/gtest.h>

#include "engine/render/animator.h"
#include "engine/render/scene_fixture.h"
#include "engine/widgets/canvas.h"

namespace {

class AnimatorTest : public testing_scene::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::Object& flag = Make("flag");
        cloth = &flag.AddChild("Cloth");
        animator = &flag.AddComponent<engine::Animator>();
        auto wave = std::make_shared<engine::AnimationClip>();
        wave->name = "wave";
        wave->length = 1.0f;
        // x runs from 0 to 10 in one second, so at any time it is ten times the clip time, which
        // makes the samples easy to check.
        wave->curves.push_back({"Cloth", engine::AnimatedProperty::Position, {{0.0f, {0, 0, 0}}, {1.0f, {10, 0, 0}}}});
        wave->curves.push_back({"Cloth", engine::AnimatedProperty::Active, {{0.0f, {1, 0, 0}}, {0.5f, {0, 0, 0}}}});
        wave->events = {{0.25f, "flap"}};
        animator->AddClip(wave);
        // A full copy of wave with its curves and its event, differing only in name and in not
        // looping.
        auto once = std::make_shared<engine::AnimationClip>(*wave);
        once->name = "once";
        once->loop = false;
        animator->AddClip(once);
        // Clip events and endings go into the same list, so their order can be checked too.
        animator->clipEvent.Add([this](const std::string& name) { events.push_back(name); });
        animator->clipEnded.Add([this](const std::string& name) { events.push_back("ended " + name); });
    }
    engine::Object* cloth = nullptr;
    engine::Animator* animator = nullptr;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, LoopsSampleKeysAndRaiseEventsOncePerPass) {
    ASSERT_TRUE(animator->Play("wave"));
    Frame(0.2);
    EXPECT_NEAR(cloth->LocalPosition().x, 2.0f, 1e-3f);
    EXPECT_TRUE(cloth->ActiveSelf());
    // The clip time goes from 0.2 to 0.5, passing the event at 0.25 and landing on the key that
    // switches the child off.
    Frame(0.3);
    EXPECT_FALSE(cloth->ActiveSelf()) << "the active curve holds its last key";
    Frame(0.3);
    Frame(0.3);  // wraps past the end to 0.1 into the next pass
    // 0.2 + 0.3 + 0.3 + 0.3 = 1.1, which wraps to 0.1. The event at 0.25 is not reached again yet,
    // so one flap is expected until the next frame goes to 0.3.
    EXPECT_NEAR(animator->ClipTime(), 0.1f, 1e-3f);
    EXPECT_NEAR(cloth->LocalPosition().x, 1.0f, 1e-3f);
    EXPECT_EQ(events, (std::vector<std::string>{"flap"}));
    Frame(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"flap", "flap"}));
}

TEST_F(AnimatorTest, ClipsThatEndSaySoAndUnknownNamesChangeNothing) {
    ASSERT_TRUE(animator->Play("once"));
    Frame(0.3);
    Frame(0.3);  // clamped to the frame limit of a third of a second, so two more frames reach the end
    Frame(0.3);
    Frame(0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"flap", "ended once"}));
    // Without looping the time stops at the length, although the four frames add up to 1.2, and
    // the last key stays in force.
    EXPECT_NEAR(cloth->LocalPosition().x, 10.0f, 1e-3f);
    EXPECT_FALSE(animator->Play("gallop"));
    // The name remains even though the clip has ended, and the failed Play must not clear it.
    EXPECT_EQ(animator->CurrentClip(), "once");

    animator->SetTrigger("attack");
    EXPECT_TRUE(animator->ConsumeTrigger("attack"));
    EXPECT_FALSE(animator->ConsumeTrigger("attack"));
    animator->SetFloat("speed", 2.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("missing"), 0.0f);
}

}  // namespace

namespace {

TEST_F(AnimatorTest, AnOpacityCurveFadesTheCanvasGroupOfItsObject) {
    auto& group = cloth->AddComponent<engine::CanvasGroup>();
    auto fade = std::make_shared<engine::AnimationClip>();
    fade->name = "fade";
    fade->length = 2.0f;
    fade->loop = false;
    // Alpha reads the first component of each key, so the canvas group fades from 0 to 1 over two
    // seconds.
    fade->curves.push_back({"Cloth", engine::AnimatedProperty::Alpha, {{0.0f, {0, 0, 0}}, {2.0f, {1, 0, 0}}}});
    animator->AddClip(fade);
    ASSERT_TRUE(animator->Play("fade"));
    Frame(0.25);
    // 0.25 of 2 seconds is an eighth of the way.
    EXPECT_NEAR(group.alpha, 0.125f, 1e-3f);
    // Ten more frames bring the total to 2.75 seconds, past the end, where the last key must hold
    // at exactly 1.
    for (int i = 0; i < 10; ++i) Frame(0.25);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
}

}  // namespace
