/*
 * Builds a working shop on the test's screen from a seven-entry catalogue, with no real layout
 * behind it. SetUp clears the row script's static state and fills the shared catalogue; a test
 * then calls MakeShop itself, and the two lookups and the pointers are usable only after that. The
 * shop asks for its tabs and rows through callbacks that make bare objects on demand, and a
 * request to close only raises a counter. TearDown empties the catalogue, which outlives the
 * single test.
 */
#pragma once
// A shop made from a small catalogue, with bare lists and rows that carry only their labels and buttons.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/widget_factory.h"
#include "progression/progression_fixture.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"
#include "progression/shop/shop_slider_script.h"

namespace progression_test {

// The id doubles as the name, and quantity and price are the same for all entries, so tests tell
// offers apart by id, category and the last two flags. By default an entry is consumable and not
// directly used.
inline progression::AllDefaultShopDataUnit Entry(const std::string& id, const std::string& cat, const std::string& tab,
                                                 const std::string& kind, int direct = 0, int consumable = 1) {
    progression::AllDefaultShopDataUnit entry;
    entry._id = id;
    entry.name = id;
    entry.category = cat;
    entry.sub_category = tab;
    entry.subsub_category = kind;
    entry.quantity = 1000;
    entry.price = 20;
    entry.is_directly_used = direct;
    entry.consumable = consumable;
    return entry;
}

class ShopTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // These are static and would carry over from the test before, whose rows are gone by now.
        progression::ShopItemScript::fromTimer = false;
        progression::ShopItemScript::targetSpeedUp = nullptr;
        progression::ShopItemScript::targetRecall = nullptr;
        progression::ShopItemScript::speedUpData = {};
        // Three categories are covered. Only "hidden" passes 0 for consumable; "grain" and
        // "hidden" are the directly used ones.
        progression::AllShopDefaultData::Shared().data = {
            Entry("grain", "Shop", "Resources", "Food", 1),      Entry("hidden", "Shop", "Resources", "Wood", 1, 0),
            Entry("minute", "Shop", "SpeedUp", "SpeedUp"),       Entry("harvest", "Shop", "Resources", "FarmBoost"),
            Entry("quill", "Shop", "Other", "ChangeUserName"),   Entry("writ", "Alliance", "War", "EliteTeleport"),
            Entry("banner", "Vip", "Other", "LegendaryBanners"),
        };
    }
    void TearDown() override {
        progression::AllShopDefaultData::Shared() = {};
        ProgressionTest::TearDown();
    }

    void MakeShop() {
        engine::Object& object = screen->AddChild("Shop");
        // Kept inactive until the callbacks, the slider and the handles are in place, so that
        // activation finds a fully wired manager.
        object.SetActive(false);
        shop = &object.AddComponent<progression::ShopManagerDeux>();
        // The tab type is ignored: a tab of any type gets one button and three lists, each with
        // its own content object.
        shop->subCatGO = [&object](EnumData::PackSubCatTypes) {
            progression::ShopManagerDeux::TabParts parts;
            parts.button = engine::Handle<engine::Button>(engine::MakeButton(object, "Tab"));
            for (std::size_t i = 0; i < 3; ++i) {
                engine::Object& list = object.AddChild("List");
                parts.lists[i] = engine::Handle<engine::Object>(list);
                parts.contents[i] = engine::Handle<engine::Object>(list.AddChild("Content"));
            }
            return parts;
        };
        // The return type is spelled out because a lambda would otherwise deduce a plain object
        // and return a copy instead of the row itself.
        shop->rowTemplate = [](engine::Object& parent) -> engine::Object& {
            engine::Object& row = parent.AddChild("Row");
            auto& script = row.AddComponent<progression::ShopItemScript>();
            script.itemName = engine::Handle<engine::Label>(engine::MakeLabel(row, ""));
            script.itemQuantityText = engine::Handle<engine::Label>(engine::MakeLabel(row, ""));
            return row;
        };
        engine::Object& panel = object.AddChild("Slider");
        slider = &panel.AddComponent<progression::ShopSliderScript>();
        slider->shopSliderNode = engine::Handle<engine::Object>(panel);
        slider->shopSliderText = engine::Handle<engine::Label>(engine::MakeLabel(panel, ""));
        slider->slider = engine::Handle<engine::Slider>(engine::MakeSlider(panel));
        slider->slider->onValueChanged.Add(*slider, [this](float) { slider->OnSlideValChanged(); });
        shop->shopSliderScript = engine::Handle<progression::ShopSliderScript>(*slider);
        shop->shopCloseUINode = [this] { ++closed; };
        object.SetActive(true);
        Frame();
    }

    // Dereferences the lookup unchecked, so the id must belong to an existing offer. Count below
    // tolerates an item that isn't owned and answers "none".
    progression::ShopItemScript& Offer(const std::string& id) { return *shop->GetShopItemScriptDataFromShopID(id); }
    std::string Count(const std::string& id) {
        auto* row = shop->OwnedRow(id);
        return row == nullptr ? "none" : row->itemQuantityText->Text();
    }

    progression::ShopManagerDeux* shop = nullptr;
    progression::ShopSliderScript* slider = nullptr;
    int closed = 0;
};

}  // namespace progression_test
