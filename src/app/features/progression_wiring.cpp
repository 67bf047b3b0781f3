#include "app/features/feature_wiring.h"

namespace app {

// The progression feature puts its managers, screens and openers into the gameplay scene here.
void WireProgression(FeatureWiring& wiring) { static_cast<void>(wiring); }

}  // namespace app
