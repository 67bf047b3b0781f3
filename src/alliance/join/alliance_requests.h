#pragma once
// The create and join requests of the alliance, sent through the pipeline's form flavour: the server's message is
// shown, and the screens are told only of a success.

#include <string>

namespace alliance {

class AllianceRequests {
public:
    static void CreateAlliance(const std::string& alliance_name, const std::string& alliance_type,
                               const std::string& description, int banner_id, const std::string& tag,
                               const std::string& moto);
    // The server joins an open alliance at once and files an application to a closed one.
    static void JoinOrRequestToAllianceAPIHit(const std::string& alliance_type, const std::string& alliance_name,
                                              const std::string& alliance_id, const std::string& other_user_id);
};

}  // namespace alliance
