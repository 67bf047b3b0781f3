// Random bytes into the bundle reader. It must never crash; whatever it accepts must be a bundle that writes out
// as the very same bytes (the layout has one spelling), and that the engine can load. Each input is read twice:
// as it is, and with its last four bytes made the checksum of the rest, so that the fuzzer's changes reach the
// asset parser instead of stopping at the damaged-file check.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/bundle/asset_bundle.h"
#include "engine/bundle/bundle_reader.h"
#include "engine/bundle/bundle_writer.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

void ReadOnce(std::string_view bytes) {
    std::optional<engine::BundleContents> contents = engine::ReadBundle(bytes);
    if (!contents) return;
    const std::optional<std::string> written = engine::WriteBundle(*contents);
    Require(written.has_value() && *written == bytes);
    const auto bundle = engine::AssetBundle::FromContents("fuzz", std::move(*contents));
    Require(bundle != nullptr && bundle->Loaded());
}

// The same bytes with a checksum that matches (little-endian, as the writer puts it).
std::string Resealed(std::string_view bytes) {
    std::string sealed(bytes.substr(0, bytes.size() - 4));
    const std::uint32_t sum = engine::BundleChecksum(sealed);
    for (int shift = 0; shift < 32; shift += 8) sealed.push_back(static_cast<char>((sum >> shift) & 0xFFu));
    return sealed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadOnce(bytes);
    if (size >= 4) ReadOnce(Resealed(bytes));
    return 0;
}
