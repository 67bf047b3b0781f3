#pragma once
// The game's typefaces, each a chain of faces: its own font first, then DejaVu Sans for any character the
// font lacks (a player name in Cyrillic, an arrow). Loaded once from the assets folder; a missing font file is
// logged and its typeface falls back to DejaVu alone, so text still shows.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/font_face.h"

namespace engine {

enum class Typeface : std::uint8_t {
    Display,  // Cinzel ExtraBold: titles, headings, footer buttons
    Strong,   // Alegreya Sans ExtraBold: names, buttons, figures, labels
    Body,     // Alegreya Sans Medium: rows and body text
};
inline constexpr int kTypefaceCount = 3;

using FaceIndex = std::uint16_t;

class FontSet {
public:
    // Loads the game's fonts (AssetPaths "fonts") and the fallback.
    FontSet();
    // For tests: each typeface from the given files, in order, then the fallback.
    explicit FontSet(const std::array<std::string, kTypefaceCount>& files);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The face that draws `codepoint` in `typeface`: the first in its chain that has it (else the first).
    FaceIndex FaceFor(Typeface typeface, char32_t codepoint) const;
    FaceIndex PrimaryFace(Typeface typeface) const;
    platform::FontFace& Face(FaceIndex index) const { return *faces_.at(index); }
    std::size_t FaceCount() const { return faces_.size(); }
    bool Empty() const { return faces_.empty(); }

    // Where DejaVu Sans lies on a Debian system.
    static std::string FallbackFile();

private:
    void Build(const std::array<std::string, kTypefaceCount>& files);
    FaceIndex Add(const std::string& file);

    std::vector<std::unique_ptr<platform::FontFace>> faces_;
    std::vector<std::string> files_;
    std::array<std::vector<FaceIndex>, kTypefaceCount> chains_;
};

}  // namespace engine
