#pragma once
// A row of the applicants: the player's name and avatar, which open the profile, Accept and Decline.

#include <cstdint>
#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace alliance {

class ApplicantScript final : public engine::CloneableComponent<ApplicantScript> {
public:
    std::string user_id;
    engine::Handle<engine::Label> playerNameText;
    engine::Handle<engine::Image> player_avatar_image;

    void Initialise(const std::string& userId, const std::string& userName, std::int32_t avatarId);
    void AcceptApplicant();
    void DeclineApplicant();
    void ShowUserProfile();
};

}  // namespace alliance
