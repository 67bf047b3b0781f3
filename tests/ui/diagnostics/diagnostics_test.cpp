// The developer components with behaviour worth checking: the frame-time readout settles on the true rate, the
// countdown runs from its first label to its last, the collider takes a copy of the mesh as it is now, the
// sample texts come from the packed files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/base/asset_paths.h"
#include "engine/engine.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"
#include "platform/secrets/secret_store.h"
#include "ui/diagnostics/auto_dev_log_in.h"
#include "ui/diagnostics/change_cubes_color.h"
#include "ui/diagnostics/fps_display.h"
#include "ui/diagnostics/testing_script.h"
#include "ui/diagnostics/testtererer.h"
#include "ui/diagnostics/text_file_generator.h"
#include "ui/diagnostics/timer_test.h"
#include "ui/diagnostics/ulvodebug_log.h"

namespace {

using Diagnostics = testing_support::WidgetTest;

TEST_F(Diagnostics, TheFrameTimeSettlesOnASteadyFiftyFramesASecond) {
    auto& fps = canvas->Owner().AddChild("FPS").AddComponent<ui::FPSDisplay>();
    Frame();
    // Steps of 0.02 seconds are fed in by hand, so the machine's real speed has no part in the
    // result: 0.02 s is 20.0 ms, and 1 / 0.02 is 50 frames a second.
    for (int frame = 0; frame < 300; ++frame) fps.Step(0.02f);
    EXPECT_EQ(fps.label->Text(), "20.0 ms (50 fps)");
    // Whole numbers drop the fraction: 11520 / 100 gives 115, not 115.2.
    EXPECT_EQ(fps.label->style.size, 1920 * 6 / 100) << "whole-number arithmetic, as the overlay has it";
    EXPECT_EQ(ui::FPSDisplay::Text(0.0f), "0.0 ms (0 fps)") << "no frame yet: no division by zero";
}

TEST_F(Diagnostics, TheCountdownShowsItsFirstLabelAtOnceAndEndsOnOneSecond) {
    EXPECT_EQ(ui::timerTest::Label(3599), "00:00:00:00:59:59");
    EXPECT_EQ(ui::timerTest::Label(1), "00:00:00:00:00:01");
    // One of each unit, to show that every field carries: 31104000 seconds are 360 days, or twelve
    // months of 30 days, 2592000 are 30 days, 86400 one day, 3600 one hour, and 61 a minute and a
    // second.
    EXPECT_EQ(ui::timerTest::Label(31104000 + 2592000 + 86400 + 3600 + 61), "01:01:01:01:01:01");
    engine::Label& label = engine::MakeLabel(canvas->Owner(), "");
    auto& timer = canvas->Owner().AddChild("Timer").AddComponent<ui::timerTest>();
    // The time and the label are set before the first frame, because that frame already has to
    // show the full count of 3.
    timer.totalTime = 3;
    timer.timer = label;
    Frame();
    EXPECT_EQ(label.Text(), "00:00:00:00:00:03");
    // Five seconds are more than the count of 3 needs, so the last check also proves that the
    // label stays at one second once it gets there.
    for (int second = 0; second < 5; ++second) Frame(1.0);
    EXPECT_EQ(label.Text(), "00:00:00:00:00:01") << "the count stops before it shows zero";
}

TEST_F(Diagnostics, TheColliderKeepsTheMeshAsItWasWhenBaked) {
    auto mesh = std::make_shared<engine::Mesh>("pose");
    mesh->vertices = {
        {{0, 0, 0}, {0, 1, 0}, {}, 0, 0}, {{1, 0, 0}, {0, 1, 0}, {}, 0, 0}, {{0, 0, 1}, {0, 1, 0}, {}, 0, 0}};
    // Three indices make the single triangle that the last check counts.
    mesh->indices = {0, 1, 2};
    mesh->Changed();
    engine::Object& body = screen->AddChild("Body");
    auto& renderer = body.AddComponent<engine::MeshRenderer>(mesh, nullptr);
    auto& collider = body.AddComponent<engine::MeshCollider>();
    auto& baker = body.AddComponent<ui::Testtererer>();
    baker.meshRenderer = renderer;
    baker.collider = collider;
    baker.UpdateCollider();
    // Fatal on failure, since the lines below dereference the mesh.
    ASSERT_TRUE(collider.mesh);
    EXPECT_NE(collider.mesh.get(), mesh.get());
    // Edits the source in place. Had the collider shared the vertices, it would now read 9 instead
    // of the 1 it was baked with.
    mesh->vertices[1].position.x = 9.0f;  // the pose moves on
    EXPECT_EQ(collider.mesh->vertices[1].position.x, 1.0f);
    EXPECT_EQ(collider.mesh->TriangleCount(), 1u);
}

TEST_F(Diagnostics, TheSampleAnswersComeFromThePackedFiles) {
    // The process id in the name keeps test processes running side by side out of each other's
    // folder.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("vh-diagnostics-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "text");
    // The temporary stream closes at the end of its statement, so the text is in the file before
    // the component reads it. Only two files are written; the others stay missing on purpose for
    // the check on empty texts.
    std::ofstream(root / "text" / "OwnAllianceData.txt") << R"({"success":true})";
    std::ofstream(root / "text" / "OnLeaveAlliance.txt") << "left";
    const std::filesystem::path before = engine::AssetPaths::Root();
    engine::AssetPaths::SetRoot(root);
    auto& texts = screen->AddChild("Texts").AddComponent<ui::TextFileGenerator>();
    Frame();
    // The root is shared by the whole process, so it is put back as soon as the frame has read the
    // files. Doing this and the removal ahead of the checks means that a failed one leaves nothing
    // behind.
    engine::AssetPaths::SetRoot(before);
    std::filesystem::remove_all(root);
    EXPECT_EQ(texts.ownAllianceJsonString, R"({"success":true})");
    EXPECT_EQ(texts.onLeaveAllianceString, "left");
    EXPECT_TRUE(texts.allianceMembersJsonString.empty()) << "a missing file leaves its text empty";
    // Looks for this one field rather than comparing the whole string, which is printed if the
    // search fails.
    EXPECT_NE(texts.classString.find(R"("allianceCommentJsonString":"l")"), std::string::npos) << texts.classString;
}

TEST_F(Diagnostics, SmallComponentsDoWhatTheyAreFor) {
    // The debug line shows what it is told, and "UlvoDebug" when pressed.
    engine::Image& row = engine::MakeColorRect(canvas->Owner(), glm::vec4(1.0f), "Row");
    // Gives the row an area for the tap on it further down to hit.
    engine::RectOf(row.Owner()).sizeDelta = {600.0f, 200.0f};
    engine::Label& line = engine::MakeLabel(row.Owner(), "", {}, glm::vec4(1.0f), "Line");
    auto& debug = row.Owner().AddComponent<ui::UlvodebugLog>();
    debug.thisText = line;
    Frame();
    debug.UlvoLog("hello");
    EXPECT_EQ(line.Text(), "hello");
    Tap(PixelOf(row.Owner()));
    EXPECT_EQ(line.Text(), "UlvoDebug");

    // The second of the callbacks runs, and a list too short for one is let be.
    int second = 0;
    // The first callback fails the test if it is ever run. The second checks that it gets an empty
    // std::any and counts its calls, so a count of 1 after both calls to test shows that it ran
    // once and that the empty list ran nothing.
    ui::ChangeCubesColor::test({[](const std::any&) { FAIL(); },
                                [&](const std::any& given) {
                                    EXPECT_FALSE(given.has_value());
                                    ++second;
                                }});
    ui::ChangeCubesColor::test({});
    EXPECT_EQ(second, 1);

    // The products of a 64-bit number wrap, never overflow undefined.
    auto& math = screen->AddChild("Math").AddComponent<ui::testingScript>();
    math.longX = 3'000'000'000;
    math.intX = 2;
    math.floatX = 0.5f;
    // 3000000000 squared is 9 * 10^18, just below the signed 64-bit limit of about 9.22 * 10^18,
    // so the result is exact. The next product, 6000000000, would not fit in 32 bits.
    EXPECT_EQ(math.LineA(), "A 9000000000000000000");
    EXPECT_EQ(math.LineB(), "B 6000000000");
    EXPECT_EQ(math.LineC(), "C 1500000000");
}

TEST_F(Diagnostics, TheDevelopersLoginTakesItsPasswordFromTheSecretStoreOnly) {
    platform::MemorySecretStore secrets;
    // Both rounds use the same store, with the stored one first: the second round then shows that
    // clearing it leaves the password field empty, while the user name is filled in either way.
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored ? "stored" : "nothing stored");
        if (stored)
            secrets.Store("dev-pass");
        else
            secrets.Clear();
        engine::Object& form = canvas->Owner().AddChild("Form");
        auto& login = form.AddComponent<ui::AutoDevLogIn>();
        // Everything the component needs is set before the frame, which is when the fields get
        // filled.
        login.username = "dev@varnholt.test";
        login.passwordStore = &secrets;
        login.usernameIF = engine::MakeInputField(form, "Email");
        login.passwordIF = engine::MakeInputField(form, "Password");
        Frame();
        EXPECT_EQ(login.usernameIF->Text(), "dev@varnholt.test");
        EXPECT_EQ(login.passwordIF->Text(), stored ? "dev-pass" : "");
        // The component points at the local store, so the form goes, with a frame to carry that
        // out, before the store leaves scope. It also gives the next round a canvas without the
        // old fields.
        engine::Destroy(form);
        Frame();
    }
}

}  // namespace
