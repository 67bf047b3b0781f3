#include "ui/diagnostics/testing_script.h"

#include <fmt/format.h>

#include "engine/base/log.h"

namespace ui {

// The products wrap as the 64-bit arithmetic of a phone does, rather than overflow undefined.
std::string testingScript::LineA() const {
    return fmt::format(
        "A {}", static_cast<std::int64_t>(static_cast<std::uint64_t>(longX) * static_cast<std::uint64_t>(longX)));
}
std::string testingScript::LineB() const {
    return fmt::format("B {}", static_cast<std::int64_t>(static_cast<std::uint64_t>(std::int64_t(intX)) *
                                                         static_cast<std::uint64_t>(longX)));
}
std::string testingScript::LineC() const { return fmt::format("C {}", floatX * static_cast<float>(longX)); }

void testingScript::DoMath() {
    engine::LogError("{}", LineA());
    engine::LogError("{}", LineB());
    engine::LogError("{}", LineC());
}

}  // namespace ui
