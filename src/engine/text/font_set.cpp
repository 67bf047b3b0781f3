/*
 * Loads font files into one list of faces and gives each typeface a chain of indices into it.
 * Build fills the chains through Add; after that, lookups just walk them.
 */
#include "engine/text/font_set.h"

#include "engine/base/asset_paths.h"
#include "engine/base/log.h"

namespace engine {
namespace {
constexpr FaceIndex kNoFace = 0xFFFF;

std::string FontFile(const char* name) {
    if (auto file = AssetPaths::File("fonts", name)) return file->string();
    LogError("text: font {} is not in the assets folder; using the fallback", name);
    return {};
}
}  // namespace

FontSet::FontSet() {
    // The order must match the Typeface enumerators, whose values index chains_.
    Build({FontFile("Cinzel_800ExtraBold.ttf"), FontFile("AlegreyaSans_800ExtraBold.ttf"),
           FontFile("AlegreyaSans_500Medium.ttf")});
}

FontSet::FontSet(const std::array<std::string, kTypefaceCount>& files) { Build(files); }

FontSet::~FontSet() = default;

std::string FontSet::FallbackFile() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

// Returns the existing index for a path that is already loaded, so typefaces can share a face. A
// failed file is not remembered: listed twice, it is tried and logged twice.
FaceIndex FontSet::Add(const std::string& file) {
    if (file.empty()) return kNoFace;
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (files_[i] == file) return static_cast<FaceIndex>(i);
    }
    std::string error;
    auto face = platform::FontFace::Load(file, error);
    if (!face) {
        LogError("text: {}", error);
        return kNoFace;
    }
    faces_.push_back(std::move(face));
    files_.push_back(file);
    return static_cast<FaceIndex>(faces_.size() - 1);
}

void FontSet::Build(const std::array<std::string, kTypefaceCount>& files) {
    // The fallback is loaded first but chained last. If all files load and differ, it is face 0
    // and the chains are {1, 0}, {2, 0} and {3, 0}.
    const FaceIndex fallback = Add(FallbackFile());
    for (int i = 0; i < kTypefaceCount; ++i) {
        if (FaceIndex own = Add(files[static_cast<std::size_t>(i)]); own != kNoFace) {
            chains_[static_cast<std::size_t>(i)].push_back(own);
        }
        if (fallback != kNoFace) chains_[static_cast<std::size_t>(i)].push_back(fallback);
    }
    if (faces_.empty()) LogError("text: no font could be loaded; labels stay empty");
}

// An empty chain gives 0, which may be another typeface's face or no face at all; Face() throws
// when there is none.
FaceIndex FontSet::PrimaryFace(Typeface typeface) const {
    const auto& chain = chains_[static_cast<std::size_t>(typeface)];
    return chain.empty() ? 0 : chain.front();
}

FaceIndex FontSet::FaceFor(Typeface typeface, char32_t codepoint) const {
    const auto& chain = chains_[static_cast<std::size_t>(typeface)];
    for (FaceIndex face : chain) {
        if (faces_[face]->HasCharacter(codepoint)) return face;
    }
    return chain.empty() ? 0 : chain.front();
}

}  // namespace engine
