#pragma once
// Reads the bytes of a bundle file (the layout is in bundle_contents.h). Anything that is not a whole, undamaged
// bundle of a version this reader knows is refused with a reason: a wrong magic, a newer version, a cut or
// padded file, a checksum that does not match, an unknown kind, a bad name or a payload of the wrong shape.

#include <optional>
#include <string>
#include <string_view>

#include "engine/bundle/bundle_contents.h"

namespace engine {

std::optional<BundleContents> ReadBundle(std::string_view bytes, std::string* why = nullptr);

// The CRC-32 (IEEE 802.3, as zip and PNG use it) that closes a bundle file.
std::uint32_t BundleChecksum(std::string_view bytes);

}  // namespace engine
