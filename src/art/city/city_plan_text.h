#pragma once
// The text of city_plots.json, built into the client.

#include <string_view>

namespace art {

std::string_view CityPlanText();

}  // namespace art
