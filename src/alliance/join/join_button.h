#pragma once
// What a join row and the alliance view share: the caption of their join button, and what pressing it does.

#include "alliance/hub/alliance_records.h"

namespace engine {
class Label;
}

namespace alliance {

// "Applied" once applied, else "Join" for an open alliance and "Apply" for a closed one; any other type leaves
// the caption as it was.
void ApplyJoinButtonText(engine::Label& caption, const AllAllianceDataDeuxUnit& alliance);
// Refuses with a popup once applied ("Applied" on the button); otherwise sends the join or the application.
void JoinOrApply(const engine::Label* caption, const AllAllianceDataDeuxUnit& alliance);

}  // namespace alliance
