#pragma once
// Strips the digits from a text; the pipeline knows the map's window requests by what is left.

#include <string>
#include <string_view>

namespace core {

struct NumberRemover {
    // `str` without '0' to '9', everything else kept in order (a minus sign too).
    static std::string NumRemover(std::string_view str);
};

}  // namespace core
