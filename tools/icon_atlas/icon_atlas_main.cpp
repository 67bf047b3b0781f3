// Paints every icon of the catalogue, in both looks, into one atlas picture and writes its index.
//   vh_icon_atlas ICONS_JSON OUT_DIR
#include <fmt/format.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <iostream>
#include <thread>
#include <vector>

#include "art/icons/icon_atlas_layout.h"
#include "art/icons/icon_painter.h"
#include "art/icons/svg_icon.h"
#include "icon_source.h"
#include "platform/image/image_codec.h"

namespace {

using art::IconAtlasLayout;

// Copies row by row, since neighbouring rows of the cell lie a whole atlas width apart in the
// target. Pixels are four bytes, and nothing is clipped: the origin plus the cell's size must stay
// inside the atlas.
void Blit(const platform::Image& cell, platform::Image& atlas, glm::ivec2 origin) {
    for (int y = 0; y < cell.height; ++y) {
        std::memcpy(atlas.Pixel(origin.x, origin.y + y), cell.Pixel(0, y), static_cast<std::size_t>(cell.width) * 4);
    }
}

// The shapes of a catalogue entry; a source the set lacks becomes the stand-in's shape, reported.
std::vector<art::VectorPath> ShapesOf(const art::IconEntry& entry, const tools::IconSource& source, bool& ok) {
    std::string body(art::DrawnIconBody(entry.source));
    if (body.empty()) body = source.Body(entry.source).value_or("");
    std::string error;
    // An empty body never reaches the parser, which is how the message below tells a missing icon
    // from one that fails to parse.
    auto shapes = body.empty() ? std::nullopt : art::ParseIconBody(body, &error);
    if (!shapes) {
        std::cerr << "icon_atlas: " << entry.name << " (" << entry.source
                  << "): " << (body.empty() ? "not in the icon set" : error) << "\n";
        ok = false;
        shapes = art::ParseIconBody(source.Body("help").value_or(""), &error);
        if (!shapes) return {};
    }
    art::Turn(*shapes, entry.turnDegrees);
    return *shapes;
}

// Asks CellOrigin with the same catalogue index and look as the painting in main, so the positions
// written here match the cells. Names are written as they are, so they must need no JSON escaping.
std::string IndexJson() {
    std::string json = fmt::format("{{\n  \"cell\": {},\n  \"columns\": {},\n  \"width\": {},\n  \"height\": {},\n",
                                   IconAtlasLayout::kCell, IconAtlasLayout::kColumns, IconAtlasLayout::Width(),
                                   IconAtlasLayout::Height());
    json += "  \"icons\": {\n";
    const auto catalogue = art::IconCatalogue();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const glm::ivec2 painted = IconAtlasLayout::CellOrigin(static_cast<int>(i), art::IconLook::Painted);
        const glm::ivec2 white = IconAtlasLayout::CellOrigin(static_cast<int>(i), art::IconLook::White);
        // JSON allows no comma after the last entry: with three icons, i = 2 makes 3 < 3 false and
        // the comma is left out.
        json += fmt::format("    \"{}\": {{\"painted\": [{}, {}], \"white\": [{}, {}]}}{}\n", catalogue[i].name,
                            painted.x, painted.y, white.x, white.y, i + 1 < catalogue.size() ? "," : "");
    }
    json += "  }\n}\n";
    return json;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vh_icon_atlas ICONS_JSON OUT_DIR\n";
        return 2;
    }
    const std::optional<tools::IconSource> source = tools::IconSource::Read(argv[1]);
    if (!source) return 1;
    const std::filesystem::path out = argv[2];

    const auto catalogue = art::IconCatalogue();
    platform::Image atlas(IconAtlasLayout::Width(), IconAtlasLayout::Height());
    // The threads share this counter. Each next++ hands out a different index, so no icon is
    // painted twice, and a thread that finishes early simply takes the next one.
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> allFound = true;
    auto work = [&] {
        // With three icons and two threads, the indices 0, 1 and 2 are handed out once each; then
        // one thread gets 3, the other 4, and both stop.
        for (std::size_t i = next++; i < catalogue.size(); i = next++) {
            bool ok = true;
            const auto shapes = ShapesOf(catalogue[i], *source, ok);
            if (!ok) allFound = false;
            // The mask is made once and serves both looks, which differ only in their fill.
            const art::CoverageMask mask = art::RasteriseIcon(shapes, IconAtlasLayout::kCell, IconAtlasLayout::kMargin);
            const art::IconStyle painted{art::ToneGradient(catalogue[i].tone), art::Colour::Hex(0x1A1420),
                                         IconAtlasLayout::kOutline};
            art::IconStyle white = painted;
            // The same colour at both ends makes the gradient a flat white; the outline stays that
            // of the painted look.
            white.fill = {art::Colour::Hex(0xFFFFFF), art::Colour::Hex(0xFFFFFF)};
            const int index = static_cast<int>(i);
            // Threads write into the shared atlas without a lock. This relies on CellOrigin giving
            // every pair of index and look a cell of its own.
            Blit(art::PaintIcon(mask, painted, IconAtlasLayout::kMargin), atlas,
                 IconAtlasLayout::CellOrigin(index, art::IconLook::Painted));
            Blit(art::PaintIcon(mask, white, IconAtlasLayout::kMargin), atlas,
                 IconAtlasLayout::CellOrigin(index, art::IconLook::White));
        }
    };
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0 when the number is unknown, so the count is held between 1
    // and 8: 0 gives 1, 4 gives 4, 32 gives 8.
    const unsigned count = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    workers.reserve(count);
    for (unsigned i = 0; i < count; ++i) workers.emplace_back(work);
    // Every thread must be joined before `allFound` and the atlas are read, and destroying a
    // thread that is still joinable would end the program.
    for (auto& worker : workers) worker.join();

    if (!allFound) {
        // A catalogue name the set lacks is a typo or a renamed icon: fail like a compile error would.
        std::cerr << "icon_atlas: fix the catalogue entries above (art/icons/icon_catalogue.cpp)\n";
        return 1;
    }
    std::string error;
    if (!platform::WritePngFile(atlas, out / "atlas.png", &error)) {
        std::cerr << "icon_atlas: " << error << "\n";
        return 1;
    }
    std::ofstream index(out / "atlas.json", std::ios::trunc);
    index << IndexJson();
    // A failed open is caught here too, since the stream then stays in its failed state through
    // the write.
    if (!index) {
        std::cerr << "icon_atlas: cannot write " << (out / "atlas.json") << "\n";
        return 1;
    }
    std::cerr << fmt::format("icon_atlas: {} icons, {}x{}\n", catalogue.size(), atlas.width, atlas.height);
    return 0;
}
