#pragma once
// The map's objects on a running engine: the signed-in player "me", the label canvas, the castle view's
// ambience (one object per state), and a castle, a tile and a monster made as the pools make them.

#include <gtest/gtest.h>

#include <string>

#include "core/requests/dashboard_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_fixture.h"
#include "world/kingdom/kingdom_enums.h"
#include "world/kingdom/kingdom_records.h"
#include "world/map_objects/castle_script.h"
#include "world/map_objects/kingdom_templates.h"
#include "world/map_objects/map_object_links.h"
#include "world/peace_shield/peace_shield_manager.h"

namespace map_objects_test {

class MapObjectsTest : public testing_support::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        core::DashboardManager::instance().logIn_id = "me";
        world::MapObjectLinks::Get() = {};
        world::MapObjectLinks::Get().inAlliance = [] { return true; };
        world::MapObjectLinks::Get().isAllianceMember = [](std::string_view id) { return id == "friend"; };
        world::SetKingdomLabelCanvas(*screen);
        engine::Object& ambience = screen->AddChild("Ambience");
        ambience.SetActive(false);  // wakes once its states are given
        for (const char* name : {"Attacked", "On", "Off"}) ambience.AddChild(name).SetActive(false);
        auto& shield = ambience.AddComponent<world::PeaceShieldManager>();
        shield.waterDirColorOnBeingAttacked.objectGO = *ambience.Find("Attacked");
        shield.waterDirColorPeaceShieldOn.objectGO = *ambience.Find("On");
        shield.waterDirColorPeaceShieldOff.objectGO = *ambience.Find("Off");
        ambience.SetActive(true);
        map = &screen->AddChild("Map");
        Frame();
    }
    void TearDown() override {
        world::MapObjectLinks::Get() = {};
        core::DashboardManager::instance().logIn_id.clear();
        WidgetTest::TearDown();
    }

    // A copy of a kind as the pool makes it, shown as the pool shows it.
    engine::Object& Make(world::KingdomObjectType kind) {
        engine::Object& object = world::MakeKingdomTemplate(kind, *map);
        object.SetActive(true);
        Frame();
        return object;
    }
    // Game time passes in quarter seconds: a frame counts for no more than a third of one.
    void Seconds(double seconds) {
        for (int i = 0; i < int(seconds * 4 + 0.5); ++i) Frame(0.25);
    }
    static bool Shown(const engine::Object* object) { return object != nullptr && object->ActiveInHierarchy(); }
    bool AmbienceShows(const char* state) const { return Shown(screen->Find(std::string("Ambience/") + state)); }

    static world::UserKingdomDetails Owner(std::string id, std::string tag = "", std::string name = "Ranger") {
        world::UserKingdomDetails owner;
        owner.user_id = std::move(id);
        owner.userdetail.alliance_tag = std::move(tag);
        owner.userdetail.username = std::move(name);
        owner.userdetail.castle_level = "12";
        return owner;
    }

    engine::Object* map = nullptr;
};

}  // namespace map_objects_test
