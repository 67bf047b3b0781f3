#pragma once
// The pipeline's developer entry: a jump straight to the login scene, as the only scene, to try its load.

namespace core {

struct DashboardDiagnostics {
    static void OpenAsyncTest();
};

}  // namespace core
