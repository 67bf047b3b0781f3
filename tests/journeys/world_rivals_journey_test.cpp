// Two rivals fight in view of the player: the march shows as a red line from the attacker's castle to the
// defender's, turns cyan from the defender back to the attacker when the troops head home, and goes once they are
// back; the castle that lost burns.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/world_sprite.h"
#include "engine/scene/object.h"
#include "world/map_objects/attack_line.h"
#include "world/map_objects/castle_script.h"
#include "world/placement/kingdom_object_pool.h"
#include "world_popup_journey.h"

namespace {

using world::KingdomObjectType;

constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kCyan{0.0f, 1.0f, 1.0f, 1.0f};

class WorldRivalsJourney : public world_journey::MapJourney {
protected:
    static world::KingdomObjectPool& Pool() { return *world::KingdomObjectPool::instance; }
    static glm::vec3 Centre(glm::ivec2 cell) { return {cell.x + 0.5f, 1.0f, cell.y + 0.5f}; }

    // The cell of a castle, as the server has it.
    glm::ivec2 CastleCell(const std::string& name) {
        const support::ControlAnswer answer = server.Control().Get("/control/kingdom/castle?name=" + name);
        EXPECT_EQ(answer.status, 200) << answer.body;
        return {Number(answer.body, "x"), Number(answer.body, "y")};
    }
    // The march line in use between two cells, either way, or none.
    static world::AttackLine* LineBetween(glm::ivec2 a, glm::ivec2 b) {
        for (const auto& handle : Pool().UnitOf(KingdomObjectType::AttackLines)->activeObjects) {
            auto* line = handle.TryGet() != nullptr ? handle->GetComponent<world::AttackLine>() : nullptr;
            if (line == nullptr) continue;
            const bool forth = line->startPoint == Centre(a) && line->endPoint == Centre(b);
            const bool back = line->startPoint == Centre(b) && line->endPoint == Centre(a);
            if (forth || back) return line;
        }
        return nullptr;
    }
    static glm::vec4 Colour(const world::AttackLine& line) { return line.spriteRenderer->color; }
    // The castle object standing on a cell, or none.
    static world::CastleScript* CastleOn(glm::ivec2 cell) {
        world::KingdomObjectPool::PoolUnit& castles = *Pool().UnitOf(KingdomObjectType::UserCastle);
        for (const auto& handle : castles.activeObjects) {
            engine::Object* castle = handle.TryGet();
            if (castle != nullptr && Pool().CellOf(KingdomObjectType::UserCastle, *castle) == cell)
                return castle->GetComponent<world::CastleScript>();
        }
        return nullptr;
    }
    // Whether the map camera shows a point anywhere on the screen.
    static bool OnScreen(glm::vec3 point) {
        const engine::Camera& camera = *world::CameraManager::instance->mainCamera;
        const glm::vec3 at = camera.WorldToScreen(point);
        const glm::ivec2 size = camera.ScreenSize();
        return at.z > 0.0f && at.x >= 0.0f && at.y >= 0.0f && at.x <= size.x && at.y <= size.y;
    }

    static int Number(const std::string& json, const std::string& key) {
        const std::size_t at = json.find("\"" + key + "\":");
        return at == std::string::npos ? -1 : std::stoi(json.substr(at + key.size() + 3));
    }
};

TEST_F(WorldRivalsJourney, AFightInViewIsRedThenCyanOnTheWayHomeThenGoneAndTheLoserBurns) {
    player.Login("veteran@varnholt.test", "varnholt");
    OpenMap();
    const glm::ivec2 maren = CastleCell("Maren"), brand = CastleCell("Brand");
    const glm::ivec2 between = (maren + brand) / 2;
    world_journey::GoToCell(player, between, "the map between the two castles");
    ASSERT_EQ(LineBetween(maren, brand), nullptr);
    world::CastleScript* loser = CastleOn(brand);
    ASSERT_NE(loser, nullptr);
    EXPECT_FALSE(loser->isCurrentlyBurning);

    // Maren rides out against Brand: the map alert brings a red line from her castle to his, in view.
    const support::ControlAnswer sent =
        server.Control().Post("/control/kingdom/march", R"({"from":"Maren","to":"Brand"})");
    ASSERT_EQ(sent.status, 200) << sent.body;
    const std::string march = sent.body.substr(sent.body.find("\"march_id\":\"") + 12);
    const std::string marchId = march.substr(0, march.find('"'));
    player.PlayUntil([&] { return LineBetween(maren, brand) != nullptr; }, "the attack's line");
    world::AttackLine* line = LineBetween(maren, brand);
    EXPECT_EQ(Colour(*line), kRed);
    EXPECT_EQ(line->startPoint, Centre(maren));
    EXPECT_TRUE(line->Owner().ActiveInHierarchy());
    EXPECT_TRUE(OnScreen(line->Owner().WorldPosition()));

    // Brand lost: the troops turn home, the same line turns cyan and runs from his castle back to hers, and his
    // castle burns.
    ASSERT_EQ(server.Control().Post("/control/kingdom/march/home", R"({"march_id":")" + marchId + R"("})").status, 200);
    player.PlayUntil(
        [&] {
            const world::AttackLine* home = LineBetween(maren, brand);
            return home != nullptr && Colour(*home) == kCyan;
        },
        "the line of the way home");
    line = LineBetween(maren, brand);
    EXPECT_EQ(line->startPoint, Centre(brand));
    EXPECT_EQ(line->endPoint, Centre(maren));
    EXPECT_TRUE(line->Owner().ActiveInHierarchy());
    loser = CastleOn(brand);
    ASSERT_NE(loser, nullptr);
    EXPECT_TRUE(loser->isCurrentlyBurning);
    EXPECT_TRUE(loser->castleOnFireObject->ActiveInHierarchy());
    EXPECT_FALSE(CastleOn(maren)->isCurrentlyBurning);

    // Home again: no line is left between them, and the fire burns on.
    ASSERT_EQ(server.Control().Post("/control/kingdom/march/end", R"({"march_id":")" + marchId + R"("})").status, 200);
    player.PlayUntil([&] { return LineBetween(maren, brand) == nullptr; }, "the end of the march's line");
    player.Advance(std::chrono::seconds(5));
    EXPECT_EQ(LineBetween(maren, brand), nullptr);
    EXPECT_TRUE(CastleOn(brand)->castleOnFireObject->ActiveInHierarchy());
}

}  // namespace
