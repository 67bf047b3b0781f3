#pragma once
// An enumeration name as words: "StrongHoldLevel" reads "Strong Hold Level", "Alliance_Gift" "Alliance Gift".

#include <string>
#include <string_view>

namespace city::legacy {

std::string SpacedName(std::string_view name);
// A float as the shortest plain decimal that reads back as it ("1500", "2.5").
std::string PlainNumber(float value);

}  // namespace city::legacy
