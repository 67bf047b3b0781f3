#pragma once
// A marker component that scenes carry where a bundle loader is placed; it does nothing itself.

#include "engine/scene/component.h"

namespace core {

class AssetDownloader final : public engine::Component {};

}  // namespace core
