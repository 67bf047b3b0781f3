// The managers' shared frame: the text helpers, the server's dates, and the gameplay registry's look-ups.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "core/frame/base64.h"
#include "core/frame/date_time_getter.h"
#include "core/frame/game_manager.h"
#include "core/frame/make_singleton.h"
#include "core/frame/number_remover.h"
#include "engine/base/log.h"
#include "engine/net/engine_loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace {

TEST(NumberRemover, DropsTheDigitsAndKeepsEverythingElseInOrder) {
    struct Case {
        const char* text;
        const char* kept;
    };
    const Case cases[] = {
        {"min_x=12&max_x=-3", "min_x=&max_x=-"},  // a minus sign stays
        {"api/auth/getthekingdomviewbigareas", "api/auth/getthekingdomviewbigareas"},
        {"0123456789", ""},
        {"", ""},
        {"\xC3\xA9"
         "9\xC3\xA9",
         "\xC3\xA9\xC3\xA9"},  // bytes of other letters are not digits
    };
    for (const Case& c : cases) EXPECT_EQ(core::NumberRemover::NumRemover(c.text), c.kept) << c.text;
}

TEST(Base64, IsTheStandardAlphabetWithPadding) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // The cases cover one, two and no bytes left over after groups of three: "f" needs two padding
    // signs, "fo" one. Bytes FB FF split into the six-bit values 62, 63 and 60, which give "+/8=",
    // so both symbols of the alphabet occur.
    const Case cases[] = {{"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
                          {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\xFB\xFF", 2), "+/8="}};
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> bytes(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(core::EncodeBase64(bytes), c.text);
        // The decoder returns an optional, so this comparison fails on a refusal as well as on
        // wrong bytes; empty text decodes to an empty vector, not to nothing.
        EXPECT_EQ(core::DecodeBase64(c.text), bytes) << c.text;
    }
    EXPECT_EQ(core::DecodeBase64("Zm9v\r\nYmFy"), core::DecodeBase64("Zm9vYmFy")) << "line breaks are skipped";
    // In order: a lone character, too little padding, too much, padding after a full group, data
    // after padding, a sign outside the alphabet, and the two symbols of the URL-safe alphabet.
    for (const char* broken : {"Z", "Zg=", "Zg===", "Zm9v=", "Zg==Zg==", "Zm$v", "Zm9v-_"}) {
        EXPECT_FALSE(core::DecodeBase64(broken).has_value()) << broken;
    }
}

// The dates in a device one hour east of UTC, with the plain locale.
class DateTimeGetterTest : public ::testing::Test {
protected:
    // POSIX zone strings count westwards, so "CET-1" means one hour ahead of UTC, and with no
    // summer rule the offset is the same all year. tzset makes the C library take up the change,
    // which holds for the whole process.
    DateTimeGetterTest() {
        // Copied to a string because setenv may invalidate the pointer that getenv returned.
        if (const char* zone = std::getenv("TZ")) before_ = zone;
        setenv("TZ", "CET-1", 1);
        tzset();
    }
    ~DateTimeGetterTest() override {
        if (before_) {
            setenv("TZ", before_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    // Empty when TZ was unset, which differs from TZ set to an empty string; the destructor
    // restores whichever it was.
    std::optional<std::string> before_;
};

TEST_F(DateTimeGetterTest, AServerDateBecomesTheDevicesTimeAndDate) {
    struct Case {
        const char* text;
        const char* time;  // empty: not a date
        const char* date;
    };
    // The offset case in numbers: 01:55:49 at +02:00 is 23:55:49 UTC on the 28th, which one hour
    // east of UTC reads 00:55:49 on the 29th. For impossible days or months, hour 24, an unknown
    // zone letter or a fraction without digits, both getters give an empty string.
    const Case cases[] = {
        {"2026-12-29T01:55:49.000Z", "02:55:49", "12/29/26"},
        {"2026-12-29T23:30:00Z", "00:30:00", "12/30/26"},       // the next day on the device
        {"2026-12-29T01:55:49+02:00", "00:55:49", "12/29/26"},  // an offset of its own
        {"2026-12-29T01:55", "01:55:00", "12/29/26"},           // no zone: already local
        {"2026-12-29", "00:00:00", "12/29/26"},
        {"", "", ""},
        {"yesterday", "", ""},
        {"2024-02-29T12:00:00Z", "13:00:00", "02/29/24"},
        {"2026-02-29T12:00:00Z", "", ""},
        {"2026-04-31", "", ""},
        {"2026-13-01T00:00:00Z", "", ""},
        {"2026-12-29T24:00:00Z", "", ""},
        {"2026-12-29T01:55:49Q", "", ""},
        {"2026-12-29T01:55:49.Z", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(core::DateTimeGetter::GetTimeFromDateTimeString(c.text), c.time);
        EXPECT_EQ(core::DateTimeGetter::GetDateFromDateTimeString(c.text), c.date);
    }
}

TEST_F(DateTimeGetterTest, MillisecondsSinceTheEpochBecomeALocalMoment) {
    struct Case {
        std::int64_t stamp;
        core::LocalDateTime local;
    };
    // Stamp 1735430149123 is 23:55:49.123 UTC on 28 December, so the local day is already the
    // 29th. Stamp -1 has to round down to second -1 plus 999 ms; plain integer division would give
    // second 0 and -1 ms.
    const Case cases[] = {
        {0, {1970, 1, 1, 1, 0, 0, 0}},
        {1735430149123, {2024, 12, 29, 0, 55, 49, 123}},
        {-1, {1970, 1, 1, 0, 59, 59, 999}},
    };
    for (const Case& c : cases) EXPECT_EQ(core::DateTimeGetter::unixtoDT(c.stamp), c.local) << c.stamp;
}

TEST_F(DateTimeGetterTest, AServerMomentReadsAsTheLocalWeekdayAndShortDate) {
    EXPECT_EQ(core::DateTimeGetter::WeekdayAndShortDate(1735430149123), "Sunday, 12/29/24");
    // 1735513200000 is 23:00 UTC on Sunday the 29th, so the weekday and the date both have to come
    // from the local day.
    EXPECT_EQ(core::DateTimeGetter::WeekdayAndShortDate(1735513200000), "Monday, 12/30/24") << "midnight here";
    EXPECT_EQ(core::DateTimeGetter::WeekdayAndShortDate(0), "Thursday, 01/01/70");
}

struct Plain : engine::Component {};
// Derived from Plain so that a look-up by dynamic_cast would wrongly find it among the Plain
// elements.
struct Special : Plain {};

class GameManagerTest : public ::testing::Test {
protected:
    GameManagerTest() : scene(loop.engine.GetWorld().ActiveScene()) {
        engine::ResetFaultCount();
        // The hooks are static and outlive a manager, so they are cleared here and in the
        // destructor; a leftover look-up would change the next test's answers.
        core::GameManager::hooks() = {};
        engine::Object& object = scene.CreateRoot("GameManager");
        manager = &object.AddComponent<core::GameManager>();
        spawner = &scene.CreateRoot("Spawned");
        manager->prefabSpawnnerObject = *spawner;
        loop.Frame();
    }
    ~GameManagerTest() override {
        core::GameManager::hooks() = {};
        // Read while the loop still exists: members are destroyed after this body, so faults
        // raised by the engine's own teardown are not counted.
        EXPECT_EQ(engine::FaultCount(), 0);
    }

    // Declared before scene, which the constructor binds to a scene inside this loop's engine;
    // swapping the two would use an unconstructed loop.
    net_test::EngineLoop loop;
    engine::Scene& scene;
    core::GameManager* manager = nullptr;
    engine::Object* spawner = nullptr;
};

// Each look-up knows its own id and a shared one: the shared id is found where the first look-up knows it.
TEST_F(GameManagerTest, FindObjectByIDAsksInItsFixedOrder) {
    auto& lookups = core::GameManager::hooks().lookups;
    for (std::size_t k = 0; k < core::kObjectLookups; ++k) {
        // An empty std::any means not found. k is captured by value and returned as std::size_t,
        // the exact type that any_cast needs below.
        lookups[k] = [k](const std::string& id) -> std::any {
            if (id == "shared" || id == "only" + std::to_string(k)) return k;
            return {};
        };
    }
    EXPECT_EQ(std::any_cast<std::size_t>(manager->findObjectByID("shared")), 0u) << "a prison before a captive";
    for (std::size_t k = 0; k < core::kObjectLookups; ++k) {
        EXPECT_EQ(std::any_cast<std::size_t>(manager->findObjectByID("only" + std::to_string(k))), k);
    }
    EXPECT_FALSE(manager->findObjectByID("nobody").has_value());
    lookups[0] = nullptr;  // no prisons yet: the list is skipped
    EXPECT_EQ(std::any_cast<std::size_t>(manager->findObjectByID("shared")), 1u);
}

TEST_F(GameManagerTest, ElementsOfATypeAreThoseOfExactlyThatType) {
    engine::Object& a = scene.CreateRoot("A");
    engine::Object& b = scene.CreateRoot("B");
    engine::Object& c = scene.CreateRoot("C");
    Special& first = a.AddComponent<Special>();
    Plain& plain = b.AddComponent<Plain>();
    Special& second = c.AddComponent<Special>();
    manager->allElements = {first, plain, second};
    EXPECT_THAT(manager->getElementsOfType<Special>(), testing::ElementsAre(&first, &second));
    EXPECT_THAT(manager->getElementsOfType<Plain>(), testing::ElementsAre(&plain)) << "derived ones don't match";
    // The test leaves the entry of first in allElements, so the look-up itself has to pass over an
    // element whose object has gone.
    engine::Destroy(a);
    loop.Frame();
    EXPECT_THAT(manager->getElementsOfType<Special>(), testing::ElementsAre(&second)) << "a gone element is skipped";
    manager->allElements = {second};
    EXPECT_TRUE(manager->getElementsOfType<Plain>().empty());
}

TEST_F(GameManagerTest, TemplatesAreFoundByTheirExactId) {
    int built = 0;
    const auto make = [&](const std::string& id) {
        return core::Prefab{id, [&built, id](engine::Object& parent) -> engine::Object& {
                                ++built;
                                return parent.AddChild(id);
                            }};
    };
    // Two templates share "id_2" and the first in the list wins, while "ID_2" differs in case and
    // is a template of its own.
    manager->prefabs = {make("id_2"), make("ID_2"), make("id_2")};
    EXPECT_EQ(manager->GetPrefabByID(core::GameManager::KEY_ALTAR), &manager->prefabs[0]);
    EXPECT_EQ(manager->GetPrefabByID("Id_2"), nullptr);

    // Without a parent argument the copy goes under prefabSpawnnerObject; with one it goes there
    // instead. built counts the builder's calls, so the look-ups that fail must leave it at 2.
    engine::Object* copy = manager->CreateObjectByID("ID_2");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), spawner);
    engine::Object& elsewhere = scene.CreateRoot("Elsewhere");
    EXPECT_EQ(manager->CreateObjectByID("id_2", elsewhere)->Parent(), &elsewhere);
    EXPECT_EQ(manager->CreateObjectByID("id_99"), nullptr);
    EXPECT_EQ(built, 2) << "an unknown id makes nothing";

    manager->prefabSpawnnerObject = {};
    EXPECT_EQ(manager->CreateObjectByID("id_2"), nullptr) << "no parent: nothing made";
    EXPECT_EQ(built, 2);
}

TEST_F(GameManagerTest, ObserversAreToldInTheOrderTheyCame) {
    std::vector<int> told;
    manager->dataNoftify = {[&](const std::any& data) { told.push_back(std::any_cast<int>(data)); },
                            [&](const std::any& data) { told.push_back(10 * std::any_cast<int>(data)); }};
    manager->onNotifyUpdate(3);
    EXPECT_THAT(told, testing::ElementsAre(3, 30));
}

TEST_F(GameManagerTest, ASecondPersistentObjectRemovesItself) {
    engine::Object& first = loop.engine.GetWorld().KeptScene().CreateRoot("[Persistent]");
    auto& kept = first.AddComponent<core::MakeSingleton>();
    loop.Frame();
    engine::Object& second = scene.CreateRoot("[Persistent] of a new scene");
    // A handle can be asked whether its object still lives; the reference second would dangle once
    // the object has removed itself.
    const engine::Handle<engine::Object> secondHandle(second);
    second.AddComponent<core::MakeSingleton>();
    loop.Frame();
    EXPECT_EQ(core::MakeSingleton::instance.TryGet(), &kept);
    EXPECT_FALSE(secondHandle.Alive());
}

}  // namespace
