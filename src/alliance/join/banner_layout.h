#pragma once
// The banner as every alliance screen draws it, and the picker of the create form.

#include "engine/base/handle.h"

namespace engine {
class Object;
}

namespace alliance {

class AllianceBannerScript;
class AllianceManagerDeux;

// A banner `size` across (its height a third more), centred in `parent`; it shows nothing until it is set.
AllianceBannerScript& BannerPicture(engine::Object& parent, float size);
// The picker: every banner of the table in its order, a tap chooses one. Hidden until opened.
engine::Object& BuildBannerPicker(engine::Object& canvasRoot, AllianceManagerDeux& hub);

}  // namespace alliance
