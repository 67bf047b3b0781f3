#pragma once
// The names of the game's enumerations as text, for the places that match a server's text against them: a lesson's
// title, a benefit's category, an item's kind. The names are those of the enumeration's field table.

#include "engine/json/json_enum_names.h"

namespace progression {

using engine::NameCount;
using engine::NameOf;
using engine::ValueOfName;

}  // namespace progression
