// Random bytes as a local file. The reader must never crash, and a text it reads must be exactly what writing
// that text stores.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/data/saved_text_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (auto text = core::DecodeSavedText(bytes)) {
        if (core::EncodeSavedText(*text) != bytes) std::abort();
    }
    return 0;
}
