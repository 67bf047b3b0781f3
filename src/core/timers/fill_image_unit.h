#pragma once
// One bar that a countdown moves: a filling bar runs from the executed fraction up to full, an emptying one
// from the fraction left down to zero. A bar without an image is carried but not moved.

#include "engine/base/handle.h"

namespace engine {
class Object;
class Image;
}  // namespace engine

namespace core {

struct FillImageUnit {
    bool increases = true;
    engine::Handle<engine::Object> fillObj;
    engine::Handle<engine::Image> fillImage;
};

}  // namespace core
