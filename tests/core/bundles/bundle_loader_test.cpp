// The bundle chain, the cache and the observers, against the test peer: what is cached is read without a
// download, what is not is fetched in order and written, and a failed, damaged or wrongly named bundle is never
// written and does not stop the chain.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/bundles/asset_manager.h"
#include "core/bundles/asset_observer_kingdom.h"
#include "core/bundles/asset_observer_mesh_renderer.h"
#include "core/support/pipeline_fixture.h"
#include "engine/bundle/bundle_writer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace {

using Extension = core::AssetDownloaderExtension1;

// Bundles are built in memory and reach the loader either from the test peer, as hex in the
// address, or from a file put into the cache folder beforehand. Loader sets up the downloader with
// its rows and, unless told otherwise, the manager that starts the chain; the tests then run
// frames until the loaded count reaches the number of rows. The observer test reads its materials
// from a cached file and switches the observed objects off and on to see them applied and given
// back.
engine::BundleAsset MaterialAsset(std::string name, glm::vec4 color) {
    engine::BundleAsset asset;
    asset.name = std::move(name);
    asset.material.color = color;
    return asset;
}

// Sets the kind explicitly, whereas MaterialAsset leaves it at its default, which must be the
// material kind for FindMaterial to find the asset.
engine::BundleAsset BytesAsset(engine::BundleAssetKind kind, std::string name, std::string bytes) {
    engine::BundleAsset asset;
    asset.kind = kind;
    asset.name = std::move(name);
    asset.bytes = std::move(bytes);
    return asset;
}

std::string BundleOf(std::vector<engine::BundleAsset> assets) {
    engine::BundleContents contents;
    contents.assets = std::move(assets);
    return engine::WriteBundle(contents).value();
}

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        // The high half of the byte comes first, so 0x1F becomes "1f". The cast keeps bytes from
        // 0x80 up from turning negative where char is signed.
        out += digits[(std::uint8_t(c) >> 4) & 0xF];
        out += digits[std::uint8_t(c) & 0xF];
    }
    return out;
}

class BundleLoader : public core_test::PipelineTest {
protected:
    // A bundle may hold any byte value, and hex lets it travel inside a query parameter unchanged.
    std::string Served(const std::string& bytes) {
        return engine::WithQuery(peer->Http("/hex"), {{"data", Hex(bytes)}});
    }
    std::filesystem::path Cached(const std::string& name) { return dataFolder / "YREAssets" / (name + ".vessa3d"); }
    // The folder is created first because a file stream does not create missing folders. The
    // stream is a temporary, closed at the end of its statement, so the file is complete when this
    // returns.
    void Cache(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(dataFolder / "YREAssets");
        std::ofstream(Cached(name), std::ios::binary) << bytes;
    }
    // The scene's loader and its manager, with these bundles; the chain starts with the next frame. Without the
    // manager, nothing starts it.
    Extension& Loader(std::vector<Extension::DataBundle> bundles, bool managed = true) {
        engine::Object& home = loop.engine.GetWorld().KeptScene().CreateRoot("Bundles");
        auto& loader = home.AddComponent<Extension>();
        // The rows are in place before the manager is added, so the chain finds the full list when
        // it starts.
        loader.dataBundles = std::move(bundles);
        // Keeps only the text of each report, in order of arrival; a report without a text is
        // stored as an empty one.
        loader.onAssetsLoadingProgress = [this](float loaded, float, const std::optional<std::string>& text) {
            progress.emplace_back(text.value_or(""));
            (void)loaded;
        };
        if (managed) home.AddComponent<core::AssetManager>().assetDownloader = loader;
        return loader;
    }
    static Extension::DataBundle Row(std::string name, std::string uri, bool useAtRunTime = true) {
        Extension::DataBundle row;
        row.name = std::move(name);
        row.uri = std::move(uri);
        row.useAtRunTime = useAtRunTime;
        return row;
    }
    std::vector<std::string> progress;
};

TEST_F(BundleLoader, TheChainReadsTheCachedBundleAndFetchesTheOthersInOrder) {
    const std::string smoke = BundleOf({MaterialAsset("smokelight", glm::vec4(0.9f))});
    const std::string flags = BundleOf({MaterialAsset("citywall", glm::vec4(0.5f))});
    Cache("kingdomsmoke", smoke);
    // The cached one's address fails: it is never asked for.
    Extension& loader = Loader({Row("kingdomsmoke", peer->Http("/status/500")), Row("citywall", Served(flags)),
                                Row("festival", Served(flags), false)});
    // The cached bundle counts as loaded just like the two downloaded ones.
    ASSERT_TRUE(loop.RunUntil([&] { return loader.loaded == 3; }));
    EXPECT_EQ(loader.total, 3);
    EXPECT_TRUE(loader.dataBundles[0].assetBundle->FindMaterial("smokelight"));
    EXPECT_TRUE(loader.dataBundles[1].assetBundle->FindMaterial("citywall"));
    EXPECT_FALSE(loader.dataBundles[2].assetBundle->Loaded()) << "a bundle only for the cache is let go at once";
    for (const char* name : {"citywall", "festival"}) EXPECT_TRUE(std::filesystem::exists(Cached(name))) << name;
    // One after another: the second's progress comes only after the first is in.
    std::vector<std::string> order;
    // A bundle may report its progress many times, so only repeats in a row are dropped. Reports
    // A, A, B, A would leave A, B, A, which means overlapping downloads would still fail the
    // comparison.
    for (const std::string& text : progress)
        if (order.empty() || order.back() != text) order.push_back(text);
    EXPECT_EQ(order,
              (std::vector<std::string>{"Loading kingdomsmoke...", "Loading citywall...", "Loading festival..."}));
}

TEST_F(BundleLoader, AFailedDamagedOrWronglyNamedBundleIsNotWrittenAndTheChainGoesOn) {
    const std::string good = BundleOf({MaterialAsset("last", glm::vec4(1.0f))});
    std::string damaged = good;
    // One flipped bit leaves the length unchanged, so the size cannot give the damage away.
    damaged[10] ^= 0x01;
    // Joined to the cache folder, "../escaped" would land beside it as escaped.vessa3d and "a/b"
    // would need a subfolder a. The name ".." would become the file "...vessa3d" inside the
    // folder, which only the count of entries at the end would reveal.
    Extension& loader = Loader({Row("missing", peer->Http("/status/404")), Row("damaged", Served(damaged)),
                                Row("../escaped", Served(good)), Row("a/b", Served(good)), Row("..", Served(good)),
                                Row("last", Served(good))});
    ASSERT_TRUE(loop.RunUntil([&] { return loader.loaded == 6; })) << "every bundle the chain is done with counts";
    EXPECT_TRUE(loader.dataBundles[5].assetBundle);
    EXPECT_FALSE(loader.dataBundles[0].assetBundle);
    for (const char* name : {"missing", "damaged"}) EXPECT_FALSE(std::filesystem::exists(Cached(name))) << name;
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "escaped.vessa3d"));
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "YREAssets" / "a"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder / "YREAssets"), {}), 1)
        << "only the good bundle is cached";
}

TEST_F(BundleLoader, AGoodDownloadThatCannotBeCachedIsUsedAllTheSame) {
    // With a plain file under the folder's name, the folder cannot be created and no bundle can be
    // written below it.
    std::ofstream(dataFolder / "YREAssets") << "a file where the cache folder belongs";
    Extension& loader = Loader({Row("citywall", Served(BundleOf({MaterialAsset("citywall", glm::vec4(0.5f))})))});
    ASSERT_TRUE(loop.RunUntil([&] { return loader.loaded == 1; }));
    ASSERT_TRUE(loader.dataBundles[0].assetBundle);
    EXPECT_TRUE(loader.dataBundles[0].assetBundle->FindMaterial("citywall"));
}

TEST_F(BundleLoader, AnEmptyListIsDoneAtOnceAndUnpackedAssetsAreFoundSpritesFirst) {
    // Without a manager nothing starts the chain, so the test calls onLoadAssets itself and
    // expects the callback before any frame runs.
    Extension& empty = Loader({}, false);
    bool done = false;
    empty.onAssetsDownloaded = [&] { done = true; };
    empty.onLoadAssets();
    EXPECT_TRUE(done);

    Extension& loader = Loader({Row("mixed", "")}, false);
    loop.Frame();
    // The bundle is put into the row directly, with no download or cache involved. The sound comes
    // first under the shared name "both", yet the lookup must return the picture, so the kind
    // decides and not the position.
    loader.dataBundles[0].assetBundle =
        engine::AssetBundle::FromContents("mixed", {{BytesAsset(engine::BundleAssetKind::Sound, "both", "wav"),
                                                     BytesAsset(engine::BundleAssetKind::Picture, "both", "png")}});
    bool unpacked = false;
    loader.onAssetsDownloaded = [&] { unpacked = true; };
    // Unpacking runs as a task over frames, so the test waits for the callback before it looks
    // anything up.
    loader.StartTask(loader.setData());
    ASSERT_TRUE(loop.RunUntil([&] { return unpacked; }));
    const auto found = loader.getData("both");
    ASSERT_TRUE(found);
    ASSERT_TRUE(std::holds_alternative<Extension::DataSprite>(*found));
    EXPECT_EQ(std::get<Extension::DataSprite>(*found).sprite, "png");
    EXPECT_FALSE(loader.getData("none"));
}

TEST_F(BundleLoader, ObserversWearTheCachedMaterialWhileShownAndGiveItBack) {
    Cache("citywall", BundleOf({MaterialAsset("citywall", {1.0f, 0.8f, 0.3f, 1.0f}),
                                MaterialAsset("smokelight", {1.0f, 0.9f, 0.7f, 0.6f})}));
    // The chain has no rows here, so the observers' materials can only come from the cached file.
    Loader({});
    engine::Object& city = loop.engine.GetWorld().KeptScene().CreateRoot("City");
    // Kept by the test so that later checks can compare pointers: the renderer must get this very
    // material back, not an equal one. The particle system starts with none and must return to
    // none.
    const auto own = std::make_shared<engine::Material>();
    auto& flag = city.AddChild("Cloth").AddComponent<engine::MeshRenderer>(nullptr, own);
    auto& smoke = city.AddChild("Smoke").AddComponent<engine::ParticleSystem>();
    auto& flags = city.AddComponent<core::AssetObserverMeshRenderer>();
    flags.bundleName = "citywall";
    flags.objectsToObserve.emplace_back(flag);
    auto& plume = city.AddComponent<core::AssetObserverKingdom>();
    plume.bundleName = "citywall";
    // This observer is given the object that holds the particle system, while the mesh one is
    // given the renderer itself. From the same bundle the mesh takes "citywall" and the smoke
    // takes "smokelight", recognised by its alpha of 0.6.
    plume.objectsToObserve.emplace_back(smoke.Owner());
    ASSERT_TRUE(loop.RunUntil([&] { return flags.loadedAsset && plume.loadedAsset; }));
    EXPECT_EQ(flag.material->color, glm::vec4(1.0f, 0.8f, 0.3f, 1.0f));
    ASSERT_TRUE(smoke.material);
    EXPECT_EQ(smoke.material->color.a, 0.6f);

    city.SetActive(false);
    EXPECT_EQ(flag.material, own) << "hidden, the observer gives the renderer its own material back";
    EXPECT_FALSE(smoke.material);

    // Shown again, each wears the bundle it read once, though its file has gone meanwhile.
    std::filesystem::remove(Cached("citywall"));
    city.SetActive(true);
    ASSERT_TRUE(loop.RunUntil([&] { return flags.loadedAsset && plume.loadedAsset; }));
    EXPECT_EQ(flag.material->color, glm::vec4(1.0f, 0.8f, 0.3f, 1.0f));
    ASSERT_TRUE(smoke.material);
    city.SetActive(false);
    EXPECT_EQ(flag.material, own);

    // A slot the renderer does not have, and a bundle that is not cached: nothing changes.
    flags.indexMat = 2;
    city.SetActive(true);
    // The condition is never true, so the loop runs for its full time limit and gives an unwanted
    // change the chance to appear.
    loop.RunUntil([] { return false; }, 0.2);
    EXPECT_EQ(flag.material, own);
    city.SetActive(false);
    // The name changes while the object is hidden. Once shown again, the observer must not fall
    // back on the bundle it had read under the old name.
    plume.bundleName = "notcached";
    city.SetActive(true);
    loop.RunUntil([] { return false; }, 0.2);
    EXPECT_FALSE(plume.loadedAsset);
    EXPECT_FALSE(smoke.material);
}

}  // namespace
