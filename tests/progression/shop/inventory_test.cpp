// The catalogue, the owned items as they are bought, granted and used, the quantity slider, the use router and
// the voucher search.
#include <gtest/gtest.h>

#include "progression/shop/shop_fixture.h"

namespace {

class InventoryTest : public progression_test::ShopTest {};

TEST_F(InventoryTest, TheCatalogueHoldsShopAndAllianceOffersAndHidesTheUnsold) {
    MakeShop();
    // The banner is filtered out by its category, so looking it up by id gives null. The hidden
    // offer is different: it is built and can be found, and only its row is inactive.
    EXPECT_EQ(shop->packDataDic.size(), 6u);  // the Vip entry is no offer
    EXPECT_EQ(shop->GetShopItemScriptDataFromShopID("banner"), nullptr);
    EXPECT_FALSE(Offer("hidden").Owner().ActiveSelf());
    EXPECT_TRUE(Offer("grain").Owner().ActiveSelf());
    EXPECT_TRUE(Offer("grain").isItemToBePurchased);
}

TEST_F(InventoryTest, GrantedUnitsMakeOneRowAndUsedUnitsTakeItAway) {
    MakeShop();
    // Three separate purchases of one item must add up in a single row.
    for (int i = 0; i < 3; ++i) shop->OnPurchasedElement(Offer("grain"));
    EXPECT_EQ(Count("grain"), "x3");
    // A use writes the count with a space after the x and a grant writes it without one, so the
    // expected texts differ between the two paths.
    shop->OnItemUsed(*shop->OwnedRow("grain"), 1);
    EXPECT_EQ(Count("grain"), "x 2");
    // Using the last two units removes the row itself. The row is fetched by id again for each
    // use, since one held from earlier may be gone.
    shop->OnItemUsed(*shop->OwnedRow("grain"), 2);
    EXPECT_EQ(Count("grain"), "none");
    shop->OnPurchasedElement(Offer("grain"));  // owned again: a new row
    EXPECT_EQ(Count("grain"), "x1");
    shop->OnPurchasedElement(Offer("hidden"));  // a hidden offer can still be granted
    EXPECT_EQ(Count("hidden"), "x1");
}

TEST_F(InventoryTest, TheStartUpAnswerKeepsOnlySoldItemsThatAreOwned) {
    MakeShop();
    // Only the grain passes every test. The minute is sold but none are owned, the banner belongs
    // to the Vip category, and the last item is owned but has no offer in the shop.
    shop->OnPurchasedItems(R"({"success":true,"data":[
        {"shop_id":"grain","category":"Shop","sub_category":"Resources","subsub_category":"Food","totalitems":12},
        {"shop_id":"minute","category":"Shop","sub_category":"SpeedUp","subsub_category":"SpeedUp","totalitems":0},
        {"shop_id":"banner","category":"Vip","sub_category":"Other","subsub_category":"LegendaryBanners","totalitems":4},
        {"shop_id":"gone","category":"Shop","sub_category":"Other","subsub_category":"HeroXp","totalitems":1}]})");
    EXPECT_EQ(Count("grain"), "x12");
    EXPECT_EQ(Count("minute"), "none");
    EXPECT_EQ(Count("banner"), "none");
    EXPECT_EQ(Count("gone"), "none");
}

TEST_F(InventoryTest, TheSliderCountsOneToTenAndKeepsItsPlace) {
    MakeShop();
    slider->SetUpSlideVal(Offer("grain"));
    EXPECT_EQ(slider->valToUse, 1);
    // Already at the lower end, so the step down is ignored and the quantity never reaches 0.
    slider->Minus();
    EXPECT_EQ(slider->valToUse, 1);
    slider->Plus();
    slider->Plus();
    EXPECT_EQ(slider->shopSliderText->Text(), "X 3");
    slider->Max();
    EXPECT_EQ(slider->valToUse, 10);
    slider->Plus();
    EXPECT_EQ(slider->valToUse, 10);
    // The bar's position maps to the quantity in tenths, 0.7 giving 7. Every step is tried because
    // most tenths have no exact float, and a conversion that merely cut off the fraction could
    // land one too low.
    for (int k = 1; k <= 10; ++k) {
        slider->slider->SetValue(static_cast<float>(k) / 10.0f);
        EXPECT_EQ(slider->valToUse, k);
    }
    // The quantity of 3 set for the grain must survive setting the slider up for a different item.
    slider->slider->SetValue(0.3f);
    slider->SetUpSlideVal(Offer("minute"));  // reopened: the last quantity
    EXPECT_EQ(slider->valToUse, 3);
}

TEST_F(InventoryTest, ASpeedUpGoesToTheTimerThatAskedAndNoLaterUseRepeatsIt) {
    MakeShop();
    shop->OnPurchasedElement(Offer("minute"));
    shop->OnPurchasedElement(Offer("harvest"));
    std::vector<std::string> spent;
    // These members are static, standing for a timer that opened the shop to be sped up. The flag,
    // the data and the target together decide where the next use goes.
    progression::ShopItemScript::fromTimer = true;
    progression::ShopItemScript::speedUpData.timerID = "t1";
    progression::ShopItemScript::speedUpData.type = "SpeedUp";
    progression::ShopItemScript::targetSpeedUp = [&spent](const core::SpeedUpData& data) {
        spent.push_back(data.timerID + " x" + std::to_string(data.quantity));
    };
    shop->OwnedRow("minute")->SelectItem();  // a speed-up opens the slider
    // The slider starts at 1, so a single step makes the quantity 2 that is sent to timer t1.
    slider->Plus();
    slider->UseItem();
    EXPECT_EQ(spent, (std::vector<std::string>{"t1 x2"}));
    EXPECT_FALSE(progression::ShopItemScript::fromTimer);
    EXPECT_EQ(closed, 1);
    // The target function is still assigned, but the first use dropped the flag, so this one must
    // not reach it.
    shop->OwnedRow("minute")->SelectItem();
    slider->UseItem();
    EXPECT_EQ(spent.size(), 1u);  // no timer asked this time: the shop closes and sends nothing
}

TEST_F(InventoryTest, ABoostOrAnUnaskedItemClearsThePendingTimerAction) {
    MakeShop();
    shop->OnPurchasedElement(Offer("minute"));
    shop->OnPurchasedElement(Offer("quill"));
    int spent = 0;
    // Puts the shop in the state a waiting timer leaves behind. The target only counts its calls,
    // so any speed-up sent to it is noticed.
    auto arm = [&spent] {
        progression::ShopItemScript::fromTimer = true;
        progression::ShopItemScript::speedUpData.type = "SpeedUp";
        progression::ShopItemScript::targetSpeedUp = [&spent](const core::SpeedUpData&) { ++spent; };
    };
    arm();
    shop->OwnedRow("quill")->SelectItem();  // a voucher kind: used at once, closes the shop
    EXPECT_FALSE(progression::ShopItemScript::fromTimer);
    shop->OwnedRow("minute")->SelectItem();
    slider->UseItem();
    EXPECT_EQ(spent, 0);  // the timer that once opened the shop is not paid later from the Items screen
}

TEST_F(InventoryTest, TheVoucherSearchPrefersAnOwnedItemThenAnOfferThenNothing) {
    MakeShop();
    std::string found;
    // Each callback records which of them ran and for which item, so one string checks both the
    // choice and the match.
    auto owned = [&found](progression::ShopItemScript& row) { found = "owned " + row.itemDataUnit.shop_id; };
    auto offer = [&found](progression::ShopItemScript& row) { found = "offer " + row.shopPackDataUnit._id; };
    // The arguments are the sub-category, the category and the innermost category, in that order.
    // The quill isn't owned yet, so the search falls back to its offer.
    shop->useVoucher("Other", "Shop", "ChangeUserName", owned, offer);
    EXPECT_EQ(found, "offer quill");
    shop->OnPurchasedElement(Offer("quill"));
    shop->useVoucher("Other", "Shop", "ChangeUserName", owned, offer);
    EXPECT_EQ(found, "owned quill");
    // Emptied first, so that an empty string afterwards proves neither callback ran.
    found.clear();
    shop->useVoucher("War", "Shop", "EliteTeleport", owned, offer);
    EXPECT_EQ(found, "");
    // The same search under the Alliance category finds the writ, so the category has to match
    // along with the other two.
    shop->useVoucher("War", "Alliance", "EliteTeleport", owned, offer);
    EXPECT_EQ(found, "offer writ");
}

}  // namespace
