#pragma once
// The name of a hero by the `_id` of its static row, for the captives' labels; none for a row the game does
// not know.

#include <optional>
#include <string>

namespace army {

std::optional<std::string> HeroNameOf(const std::string& heroStatId);

}  // namespace army
