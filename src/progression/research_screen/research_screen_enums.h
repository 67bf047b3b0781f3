#pragma once
// The research screen's enumerations.

#include <cstdint>

#include "engine/json/json_fields.h"

namespace EnumData {

// The row templates of the research screen's timer pool.
enum class ResearchPool : std::int32_t { ResearchTimerProgressBarPrefab = 0 };
VH_JSON_ENUM(ResearchPool, ResearchTimerProgressBarPrefab)

}  // namespace EnumData
