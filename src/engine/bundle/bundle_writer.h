#pragma once
// Writes a bundle file, for the tools that make bundles and for tests. Names longer than 255 bytes and assets
// past the limits are the caller's fault: the writer refuses them rather than write a file no reader takes.

#include <optional>
#include <string>

#include "engine/bundle/bundle_contents.h"

namespace engine {

std::optional<std::string> WriteBundle(const BundleContents& contents);

}  // namespace engine
