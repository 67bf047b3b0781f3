#pragma once
// One banner as a screen shows it: the cloth, its trim and the emblem. Set to a number of the banner table; a
// number outside it leaves the banner as it was.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace alliance {

class AllianceBannerScript final : public engine::CloneableComponent<AllianceBannerScript> {
public:
    engine::Handle<engine::Image> field;
    engine::Handle<engine::Image> trim;
    engine::Handle<engine::Image> myImageIcon;  // the emblem
    int bannerNumber = -1;                      // none shown yet

    // False, and nothing changes, for a number outside the table.
    bool SetBanner(int number);
    // A banner that came from the server: one outside the table is logged and the first banner shown instead,
    // so that no screen keeps the banner of the alliance it showed before.
    void SetBannerOrDefault(int number);
    // The same banner as another (the picker's choice onto the form).
    void CopyFrom(const AllianceBannerScript& other);
};

}  // namespace alliance
