/*
 * Builds a map handler and an object pool on one scene object, catches the map's outgoing requests
 * in a list and feeds the handler JSON written in the tests. SetUp installs the recorder first,
 * then configures both components on an inactive object and activates it, so the request made at
 * start-up lands in `sent`. From there a test either calls a recorded `onAnswer`, or uses
 * BigAreas, Trees and Elements, which replace the static KingdomRequests data and call the
 * handler's matching step directly. BigAreas supplies the kingdom's bounds, so it comes before
 * work that depends on them.
 */
#pragma once
// A map handler and its pools in a running engine, fed with answers as the server writes them.

#include <string>

#include "core/requests/dashboard_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widget_fixture.h"
#include "world/kingdom/kingdom_object_handler.h"
#include "world/kingdom/kingdom_requests.h"
#include "world/map_objects/attack_line.h"
#include "world/placement/kingdom_object_pool.h"

namespace testing_support {

class KingdomMapTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        world::KingdomRequests::send = [this](const std::string& address, core::ResponseHandlerDelegate onAnswer) {
            sent.push_back({address, std::move(onAnswer)});
        };
        engine::Object& home = screen->GetScene().CreateRoot("Kingdom");
        // Kept inactive while the fields are filled: the components start on activation below and
        // must find their pool units, sizes and load ranges in place.
        home.SetActive(false);
        pool = &home.AddComponent<world::KingdomObjectPool>();
        for (world::KingdomObjectType kind : world::kPooledKinds) {
            world::KingdomObjectPool::PoolUnit unit;
            unit.type = kind;
            unit.count = 2;
            if (kind == world::KingdomObjectType::AttackLines) {
                unit.prefab = [](engine::Object& parent) -> engine::Object& {
                    engine::Object& line = parent.AddChild("AttackLines");
                    line.AddComponent<world::AttackLine>();
                    return line;
                };
            }
            pool->pool.push_back(std::move(unit));
        }
        handler = &home.AddComponent<world::KingdomObjectHandler>();
        handler->smallLakeSize = {3.0f, 2.0f};
        handler->mediumLakeSize = {3.0f, 3.0f};
        handler->largeLakeSize = {5.0f, 4.0f};
        handler->treeLoadRangeX = handler->treeLoadRangeY = 10;
        handler->elementsLoadRangeX = handler->elementsLoadRangeY = 10;
        home.SetActive(true);
        Frame();
    }

    void TearDown() override {
        // `send` is static and holds a lambda that captured this fixture, so it has to be replaced
        // before the fixture is destroyed.
        world::KingdomRequests::send = world::KingdomRequests::SendThroughPipeline;
        WidgetTest::TearDown();
    }

    void BigAreas(const std::string& json) {
        world::KingdomRequests::kingdomBigAreasData = std::make_shared<world::KingdomBigAreasData>();
        engine::ReadJson(json, *world::KingdomRequests::kingdomBigAreasData);
        handler->SetKingdomEndCoordinates();
    }
    void Trees(const std::string& json, world::PositionRange range) {
        world::KingdomRequests::treesData = std::make_shared<world::TreesData>(world::TreesData::parse(json));
        handler->SetTreesCoordinates(range);
    }
    void Elements(const std::string& json, world::PositionRange range) {
        world::KingdomRequests::kingdomElementsData =
            std::make_shared<world::KingdomElementsData>(world::KingdomElementsData::parse(json));
        handler->SetKingdomElementsCoordinates(range);
    }
    // Takes both minimums, then both maximums. A braced PositionRange has another order (min_x,
    // max_y, min_y, max_x), so the two forms can't be swapped argument for argument.
    static world::PositionRange Range(int minX, int minY, int maxX, int maxY) {
        world::PositionRange range;
        range.min_x = minX;
        range.min_y = minY;
        range.max_x = maxX;
        range.max_y = maxY;
        return range;
    }
    // The kingdom from (0, 0) to (99, 99), which the window rule clamps to.
    void Kingdom() {
        BigAreas(R"({"data":[{"_id":"k","element_id":"kingdom","min_x":0,"min_y":0,"max_x":99,"max_y":99}]})");
    }
    // Dereferences the lookup's result, so `kind` has to be one of the kinds SetUp put in the
    // pool.
    world::KingdomObjectPool::PoolUnit& Unit(world::KingdomObjectType kind) { return *pool->UnitOf(kind); }

    struct Sent {
        std::string address;
        core::ResponseHandlerDelegate onAnswer;
    };
    std::vector<Sent> sent;  // what the map asked for, not sent
    world::KingdomObjectPool* pool = nullptr;
    world::KingdomObjectHandler* handler = nullptr;
};

}  // namespace testing_support
