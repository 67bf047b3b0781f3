// Random bytes into the bundle reader. It must never crash; whatever it accepts must be a bundle that writes out
// as the very same bytes (the layout has one spelling), and that the engine can load.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/bundle/asset_bundle.h"
#include "engine/bundle/bundle_reader.h"
#include "engine/bundle/bundle_writer.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<engine::BundleContents> contents = engine::ReadBundle(bytes);
    if (!contents) return 0;
    const std::optional<std::string> written = engine::WriteBundle(*contents);
    Require(written.has_value() && *written == bytes);
    const auto bundle = engine::AssetBundle::FromContents("fuzz", std::move(*contents));
    Require(bundle != nullptr && bundle->Loaded());
    return 0;
}
