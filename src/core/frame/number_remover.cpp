#include "core/frame/number_remover.h"

namespace core {

std::string NumberRemover::NumRemover(std::string_view str) {
    std::string kept;
    kept.reserve(str.size());
    for (const char c : str) {
        if (c < '0' || c > '9') kept += c;
    }
    return kept;
}

}  // namespace core
