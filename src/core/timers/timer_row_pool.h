#pragma once
// A building screen's table of named timer rows and the parent they go under. Every row is a fresh copy, so
// taking one builds it and returning one destroys it.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/handle.h"

namespace engine {
class Object;
}

namespace core {

class TimerRowPool {
public:
    using RowTemplate = std::function<engine::Object&(engine::Object& parent)>;

    engine::Handle<engine::Object> parent;
    std::map<std::string, RowTemplate, std::less<>> rows;

    // A new row of that name under `parent`; null (logged) for an unknown name or a parent that is gone.
    engine::Object* Take(std::string_view name) const;
    void Return(engine::Object& row) const;
};

}  // namespace core
