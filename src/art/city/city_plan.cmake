# The city plan lives in city_plots.json, which the local server reads too. It is built into the client as text,
# and editing the file reconfigures, so the two never drift apart.
set(plan_file ${CMAKE_CURRENT_LIST_DIR}/city_plots.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${plan_file})
file(READ ${plan_file} VH_CITY_PLAN_TEXT)
set(plan_source ${CMAKE_BINARY_DIR}/generated/art/city/city_plan_text.cpp)
file(CONFIGURE OUTPUT ${plan_source} CONTENT [=[
// Made at configure time from city_plots.json; edit that file, not this one.
#include "art/city/city_plan_text.h"

namespace art {

std::string_view CityPlanText() {
    static constexpr char kText[] = R"plan(@VH_CITY_PLAN_TEXT@)plan";
    return {kText, sizeof(kText) - 1};
}

}  // namespace art
]=] @ONLY)
target_sources(vh_art PRIVATE ${plan_source})
