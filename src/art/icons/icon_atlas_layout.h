#pragma once
// Where each icon sits in the atlas that the build paints (tools/icon_atlas) and art::Icons reads: a grid of
// square cells, every catalogue icon once painted and once in white, in catalogue order.

#include <glm/glm.hpp>

#include <cstdint>

#include "art/icons/icon_catalogue.h"

namespace art {

enum class IconLook : std::uint8_t {
    Painted,  // look.md's gradient in a dark outline
    White,    // white in the same outline: for round buttons, and for tinting (the outline stays dark)
};

struct IconAtlasLayout {
    static constexpr int kCell = 128;        // pixels; large enough for the 114 tile size, mipmapped below it
    static constexpr int kColumns = 16;      // a 2048-pixel-wide atlas
    static constexpr float kMargin = 5.0f;   // clear pixels round the shape, outline included
    static constexpr float kOutline = 4.0f;  // about 3.5 pixels at the tile size, 2 inline

    static int IconCount() { return static_cast<int>(IconCatalogue().size()); }
    static int Rows() { return (2 * IconCount() + kColumns - 1) / kColumns; }
    static int Width() { return kColumns * kCell; }
    static int Height() { return Rows() * kCell; }
    // The top-left pixel of a catalogue index's cell in a look.
    static glm::ivec2 CellOrigin(int index, IconLook look) {
        const int cell = index + (look == IconLook::White ? IconCount() : 0);
        return {(cell % kColumns) * kCell, (cell / kColumns) * kCell};
    }
};

}  // namespace art
