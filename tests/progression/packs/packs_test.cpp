// Pack cards from the shop's catalogue and a gear table: the fixed rows, the reward rows in order with the
// missing ones left out, the price text, and a downloaded picture shown (or a bad one refused).
#include <gtest/gtest.h>

#include "engine/widgets/downloaded_picture.h"
#include "engine/widgets/image.h"
#include "platform/image/image_codec.h"
#include "progression/packs/iap_manager.h"
#include "progression/packs/individual_pack_data_populator.h"
#include "progression/packs/individual_reward_data_populator.h"
#include "progression/shop/shop_fixture.h"
#include "ui/text/float_text.h"

namespace {

using progression::IndividualPackDataPopulator;
using progression::IndividualRewardDataPopulator;

// Fills one pack card from a hand-made pack and reads back what its labels show. The set-up joins
// three sources: the shop fixture's offers, a gear table with a single helmet, and a card whose
// rows are plain labels. PopulateFields looks up each reward in these sources and spawns rows
// under the card's spawner, which Rows reads as text. The price and picture tests need no pack and
// call their functions directly.
class PacksTest : public progression_test::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        Start();
        MakeShop();
        engine::Object& host = screen->AddChild("Packs");
        iap = &host.AddComponent<progression::IAPManager>();
        // The only gear known here is gear_helmet. Its description and category make up the row's
        // name, "Iron Helmet (Attack)", while its type is the key into the icon table below.
        iap->allHeroGearStatsData.data = {
            {._id = "gear_helmet", .category = "Attack", .description = "Iron Helmet", .type = "Helmet"}};
        iap->gearIconForIAP = {{"Helmet", "visored-helm"}};
        engine::Object& cardObject = screen->AddChild("Card");
        card = &cardObject.AddComponent<IndividualPackDataPopulator>();
        // The gold and coin rows belong to the card from the start and are only shown or hidden,
        // unlike the reward rows, which are spawned.
        for (auto* fixed : {&card->goldInPack, &card->legendCoinsInPack}) {
            engine::Object& row = cardObject.AddChild("Fixed");
            fixed->row = row;
            fixed->name = engine::MakeLabel(row, "");
            fixed->count = engine::MakeLabel(row, "");
        }
        card->rewardsPrefabSpawner = cardObject.AddChild("Rows");
        card->rewardPrefab = [](engine::Object& parent) -> engine::Object& {
            engine::Object& row = parent.AddChild("Row");
            auto& script = row.AddComponent<IndividualRewardDataPopulator>();
            script.rewardsName = engine::MakeLabel(row, "");
            script.rewardCount = engine::MakeLabel(row, "");
            return row;
        };
        Frame();
    }

    // Gives each spawned row as "name xcount", in the order of the children, so a test can compare
    // names, counts and order at once.
    std::vector<std::string> Rows() {
        std::vector<IndividualRewardDataPopulator*> rows;
        card->rewardsPrefabSpawner->GetComponentsInChildren(rows, true);
        std::vector<std::string> shown;
        shown.reserve(rows.size());
        for (auto* row : rows) shown.push_back(row->rewardsName->Text() + " x" + row->rewardCount->Text());
        return shown;
    }

    progression::IAPManager* iap = nullptr;
    IndividualPackDataPopulator* card = nullptr;
};

TEST_F(PacksTest, RewardsAppearInListOrderAndThoseMissingLeaveNoRow) {
    progression::PackageDataUnit pack;
    pack.gold = 1500;
    pack.legendcoins = 0;
    // Seven rewards give three rows. "not_sold", "no_such_pack" and "no_gear" match no entry in
    // their tables, and the Tribute reward gives no row either. The alliance reward shows its own
    // text as the name, with 5000 shortened to 5K.
    pack.rewards = {{2, "Shop", "hidden"},      {1, "Gear", "gear_helmet"}, {3, "Shop", "not_sold"},
                    {1, "Vip", "no_such_pack"}, {1, "Gear", "no_gear"},     {5000, "Alliance", "Alliance Chest"},
                    {1, "Tribute", "whatever"}};
    card->PopulateFields(pack);
    EXPECT_TRUE(card->goldInPack.row->ActiveSelf());
    EXPECT_EQ(card->goldInPack.count->Text(), "1.5K");
    EXPECT_FALSE(card->legendCoinsInPack.row->ActiveSelf());
    const std::vector<std::string> expected = {"hidden x2", "Iron Helmet (Attack) x1", "Alliance Chest x5K"};
    EXPECT_EQ(Rows(), expected) << "an offer row that is hidden still names its item";
    // Comparing addresses shows that the card refers to the shop's own offer and not to a copy.
    EXPECT_EQ(card->packData.TryGet(), &Offer("hidden"));
}

TEST_F(PacksTest, APackOfNoGoldNorCoinsShowsNeitherFixedRow) {
    progression::PackageDataUnit pack;
    pack.gold = 0;
    // A negative amount hides the row just as zero does, so the row depends on the amount being
    // above zero.
    pack.legendcoins = -5;
    card->PopulateFields(pack);
    EXPECT_FALSE(card->goldInPack.row->ActiveSelf());
    EXPECT_FALSE(card->legendCoinsInPack.row->ActiveSelf());
    EXPECT_TRUE(Rows().empty());
}

TEST_F(PacksTest, ThePriceReadsInItsShortestFormAfterTwoBlanks) {
    // The float nearest to 4.99 is about 4.98999977. The text must be the shortest one that reads
    // back as the same float, so it is "4.99", and 5.0 loses its point and zero.
    const std::pair<float, std::string> cases[] = {{4.99f, "4.99"}, {49.99f, "49.99"}, {5.0f, "5"}, {0.1f, "0.1"}};
    for (const auto& [price, text] : cases) EXPECT_EQ(ui::ShortestFloatText(price), text) << price;
    EXPECT_EQ(IndividualPackDataPopulator::PriceText(4.99f), "$  4.99");
}

TEST_F(PacksTest, ADownloadedPictureIsShownAndBadBytesLeaveTheOldOne) {
    engine::Image& picture = engine::MakeColorRect(*screen, glm::vec4(1.0f), "Picture");
    // The picture is encoded in memory, so no file or network is needed. Its unequal sides, 4 by
    // 2, would reveal a swapped width and height.
    platform::Image drawn(4, 2);
    const std::vector<std::uint8_t> png = platform::EncodePng(drawn);
    std::string error;
    ASSERT_TRUE(engine::DownloadedPicture::Show(picture, std::as_bytes(std::span(png)), &error)) << error;
    // Kept so that the failed call below can be shown to leave this very texture in place.
    const engine::TextureId shown = picture.sprite.texture;
    EXPECT_TRUE(shown);
    EXPECT_EQ(picture.sprite.size, glm::vec2(4.0f, 2.0f));

    // An error page is a likely thing to receive in place of a picture. Decoding it must fail with
    // a message and before the sprite is touched.
    const std::string junk = "<html>not found</html>";
    EXPECT_FALSE(engine::DownloadedPicture::Show(picture, std::as_bytes(std::span(junk)), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(picture.sprite.texture, shown);
}

}  // namespace
