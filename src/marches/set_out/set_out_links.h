#pragma once
// What the set-out screen reads of the alliance and the hall of war: the own alliance for a rally's body, the
// rally chosen on the rally screen for joining it, and the hall of war's rally capacity. They are filled when
// the client is put together; an empty one reads as empty (no alliance, no rally chosen, no capacity).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace marches {

struct SetOutLinks {
    std::function<std::string()> allianceId;    // the own alliance's id
    std::function<std::string()> allianceName;  // the text of the own alliance's name label
    std::function<std::string()> currentlySelectedRallyID;
    // The rally owner's castle cell, chosen with the rally.
    std::function<std::optional<glm::ivec2>()> currentlySelectedRallyOwnerCoordinates;
    // The value of the first parameter of the hall of war's level last loaded; none while none is.
    std::function<std::optional<std::int64_t>()> rallyCapacity;

    static SetOutLinks& Get();

    std::string AllianceId() const { return allianceId ? allianceId() : std::string(); }
    std::string AllianceName() const { return allianceName ? allianceName() : std::string(); }
    std::string RallyId() const { return currentlySelectedRallyID ? currentlySelectedRallyID() : std::string(); }
    std::optional<glm::ivec2> RallyOwnerCell() const {
        return currentlySelectedRallyOwnerCoordinates ? currentlySelectedRallyOwnerCoordinates() : std::nullopt;
    }
    std::int64_t RallyCapacity() const {
        const std::optional<std::int64_t> capacity = rallyCapacity ? rallyCapacity() : std::nullopt;
        return capacity.value_or(0);
    }
};

}  // namespace marches
