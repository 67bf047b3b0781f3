#pragma once
// What the hub keeps of the own alliance's members: their ids and the player's rank. The member screens own the
// rest (rows, ranks, the options of each rank) and fill these from the member list.

#include <cstdint>
#include <string>
#include <vector>

namespace alliance {

struct AllAllianceMemberUI {
    std::vector<std::string> allianceMemberIDs;  // the own alliance's members only, never a viewed alliance's
    std::int32_t myRank = 0;                     // 1 to 5, 5 the leader

    bool IfMemberExistsInAlliance(const std::string& userId) const;
};

}  // namespace alliance
