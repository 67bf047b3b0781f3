#pragma once
// What the map's objects ask of other features: whether a player is in the own alliance, and whether a user is
// one of its members. Filled when the client is put together; an empty one answers no.

#include <functional>
#include <string>
#include <string_view>

namespace world {

struct MapObjectLinks {
    // Whether the signed-in player is in an alliance.
    std::function<bool()> inAlliance;
    // Whether the user is a member of the own alliance.
    std::function<bool(std::string_view userId)> isAllianceMember;

    static MapObjectLinks& Get();
};

}  // namespace world
