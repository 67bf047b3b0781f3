#include "app/features/feature_wiring.h"

namespace app {

// The city feature puts its managers, screens and openers into the gameplay scene here.
void WireCity(FeatureWiring& wiring) { static_cast<void>(wiring); }

}  // namespace app
