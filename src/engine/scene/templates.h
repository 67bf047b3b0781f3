#pragma once
// Named factory functions that build a piece of scene (a row, a popup, a building) under a parent.
//
// The game's templates register here by name; a copy of a live object (Instantiate) keeps its look and the
// actions bound to its buttons.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Object;

class Templates {
public:
    using Factory = std::function<Object&(Object& parent)>;

    void Register(std::string name, Factory factory);
    bool Has(std::string_view name) const;
    // Builds the template under `parent`. An unknown name throws std::out_of_range (callers that take names
    // from outside test Has first).
    Object& Create(std::string_view name, Object& parent) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

// A deep copy of `original` under `parent` (or beside it, as a root of its scene): names, tags, layers,
// switches, placement, children, and every component that can be copied. It wakes if its new parent is shown.
Object& Instantiate(const Object& original, Object* parent);

}  // namespace engine
