/*
 * Loads a font file once into memory that FreeType and HarfBuzz share: HarfBuzz turns text into
 * positioned glyphs, FreeType turns a glyph id into coverage. FontFace::Load opens the file,
 * checks that FreeType can scale it, and hands both handles to a FreeTypeFace, which owns them
 * from then on. Positions are worked out in font units and scaled to pixels at the end, so one
 * HarfBuzz font serves every size. Shape and Rasterize reuse state inside the face, the shaping
 * buffer and FreeType's current size and glyph slot, so calls on one face must not overlap.
 */
#include "platform/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

// One FreeType library serves all faces. It is started on the first call, and a failed start is
// remembered as null rather than tried again.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) created = nullptr;
        return created;
    }();
    return library;
}

class FreeTypeFace final : public FontFace {
public:
    // Takes ownership of both the face and the blob; the destructor releases them.
    FreeTypeFace(FT_Face face, hb_blob_t* blob, std::string name) : face_(face), blob_(blob), name_(std::move(name)) {
        hbFace_ = hb_face_create(blob_, 0);
        hbFont_ = hb_font_create(hbFace_);
        hb_ot_font_set_funcs(hbFont_);
        buffer_ = hb_buffer_create();
        // The em size is a divisor in Metrics and Shape, so it must not be zero.
        unitsPerEm_ = face_->units_per_EM > 0 ? face_->units_per_EM : 1000;
        // With the scale equal to the em, HarfBuzz reports positions in font units, and pixelSize
        // / unitsPerEm_ turns them into pixels.
        hb_font_set_scale(hbFont_, unitsPerEm_, unitsPerEm_);
        // Goes last, because it calls Shape, which needs the font, the buffer and unitsPerEm_
        // ready.
        MeasureDigits();
    }
    ~FreeTypeFace() override {
        hb_buffer_destroy(buffer_);
        hb_font_destroy(hbFont_);
        hb_face_destroy(hbFace_);
        FT_Done_Face(face_);
        hb_blob_destroy(blob_);  // FreeType read from the blob's memory, so it goes last
    }
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;

    const std::string& Name() const override { return name_; }

    bool HasCharacter(char32_t codepoint) const override { return FT_Get_Char_Index(face_, codepoint) != 0; }

    FaceMetrics Metrics(float pixelSize) const override {
        const float scale = pixelSize / static_cast<float>(unitsPerEm_);
        FaceMetrics metrics;
        metrics.ascender = static_cast<float>(face_->ascender) * scale;
        // FreeType's descender is normally negative, below the baseline; the sign is flipped to
        // give a positive depth.
        metrics.descender = static_cast<float>(-face_->descender) * scale;
        metrics.lineHeight = static_cast<float>(face_->height) * scale;
        // A face that states no line height gets the sum of its ascent and descent.
        if (metrics.lineHeight <= 0.0f) metrics.lineHeight = metrics.ascender + metrics.descender;
        return metrics;
    }

    void Shape(std::string_view text, float pixelSize, std::vector<ShapedGlyph>& out) override {
        static const hb_feature_t features[] = {
            {HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
            {HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        };
        out.clear();
        // The buffer is kept between calls, so the previous text must be cleared or its glyphs
        // would be shaped again.
        hb_buffer_clear_contents(buffer_);
        hb_buffer_add_utf8(buffer_, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
        hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
        // Fills in the script and language from the text; the direction was set just before, so
        // the guess leaves it left to right.
        hb_buffer_guess_segment_properties(buffer_);
        hb_shape(hbFont_, buffer_, features, 2);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
        const float scale = pixelSize / static_cast<float>(unitsPerEm_);
        out.reserve(count);
        for (unsigned i = 0; i < count; ++i) {
            float advance = static_cast<float>(positions[i].x_advance);
            float offset = static_cast<float>(positions[i].x_offset);
            // A cluster is a byte offset into the UTF-8 text, not a glyph index: in "é5" the digit
            // has cluster 2, since the accented letter takes two bytes.
            const std::uint32_t cluster = infos[i].cluster;
            // Looks at the source byte rather than the glyph id, as glyph ids differ between
            // faces. Bytes of multi-byte UTF-8 characters never fall in the range '0' to '9'.
            if (digitAdvance_ > 0 && cluster < text.size() && text[cluster] >= '0' && text[cluster] <= '9') {
                // A face without tabular figures: give every digit the widest digit's cell, centred in it.
                offset += (static_cast<float>(digitAdvance_) - advance) * 0.5f;
                // With an em of 1000 and a widest digit of 600, a "1" of advance 400 moves right
                // by 100 and advances 600; at 20 pixels that is 2 and 12 pixels.
                advance = static_cast<float>(digitAdvance_);
            }
            out.push_back({infos[i].codepoint, cluster, advance * scale, offset * scale,
                           static_cast<float>(positions[i].y_offset) * scale});
        }
    }

    bool Rasterize(std::uint32_t glyph, float pixelSize, GlyphBitmap& out) override {
        // Cleared before anything can fail, so a false result leaves an empty bitmap and not the
        // previous glyph.
        out.width = out.height = out.left = out.top = 0;
        out.coverage.clear();
        // 26.6 fixed point at 72 dpi: one point is one pixel, and fractional sizes stay exact.
        const auto size = static_cast<FT_F26Dot6>(std::lround(pixelSize * 64.0f));
        if (size <= 0 || FT_Set_Char_Size(face_, 0, size, 72, 72) != 0) return false;
        if (FT_Load_Glyph(face_, glyph, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) return false;
        if (FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
        const FT_Bitmap& bitmap = face_->glyph->bitmap;
        out.width = static_cast<int>(bitmap.width);
        out.height = static_cast<int>(bitmap.rows);
        out.left = face_->glyph->bitmap_left;
        out.top = face_->glyph->bitmap_top;
        out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
        for (int row = 0; row < out.height; ++row) {
            // FreeType's rows can be padded, so the source steps by pitch while the output is
            // packed at exactly width bytes a row.
            const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
            std::memcpy(out.coverage.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(out.width),
                        source, static_cast<std::size_t>(out.width));
        }
        return true;
    }

private:
    // Leaves digitAdvance_ at 0 when the face's digits (with tnum) already share one width.
    void MeasureDigits() {
        std::vector<ShapedGlyph> digits;
        // Must be 0 before Shape runs, or Shape would widen the digits and the measurement would
        // see equal widths.
        digitAdvance_ = 0;
        // Shaping at the em size makes the scale 1, so the advances come back in font units.
        Shape("0123456789", static_cast<float>(unitsPerEm_), digits);
        float widest = 0.0f, narrowest = 1e9f;
        for (const ShapedGlyph& digit : digits) {
            widest = std::max(widest, digit.advanceX);
            narrowest = std::min(narrowest, digit.advanceX);
        }
        // Ten glyphs are required, so a face that merges digits is left alone. Advances here are
        // whole font units, so 0.5 lets a difference of one unit count.
        if (digits.size() == 10 && widest - narrowest > 0.5f) digitAdvance_ = static_cast<int>(std::lround(widest));
    }

    FT_Face face_;
    // Holds the file's bytes, which FreeType reads without copying, so it must outlive face_.
    hb_blob_t* blob_;
    hb_face_t* hbFace_ = nullptr;
    hb_font_t* hbFont_ = nullptr;
    hb_buffer_t* buffer_ = nullptr;
    int unitsPerEm_ = 1000;
    int digitAdvance_ = 0;  // font units
    std::string name_;
};

}  // namespace

std::unique_ptr<FontFace> FontFace::Load(const std::string& path, std::string& error) {
    FT_Library library = Library();
    if (library == nullptr) {
        error = "the font rasteriser did not start";
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (blob == nullptr) {
        error = "cannot read " + path;
        return nullptr;
    }
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    FT_Face face = nullptr;
    // FreeType reads from the same memory HarfBuzz holds, so the file is read once.
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data), static_cast<FT_Long>(length), 0, &face) !=
            0 ||
        face == nullptr || (face->face_flags & FT_FACE_FLAG_SCALABLE) == 0) {
        // The face can exist even here, when it opened but isn't scalable. It is closed before the
        // blob whose memory it reads.
        if (face != nullptr) FT_Done_Face(face);
        hb_blob_destroy(blob);
        error = "not a usable font: " + path;
        return nullptr;
    }
    // The name is family plus style, such as "Sans Bold"; a font without a family name goes by its
    // path.
    std::string name = face->family_name != nullptr ? face->family_name : path;
    if (face->style_name != nullptr) name += std::string(" ") + face->style_name;
    return std::make_unique<FreeTypeFace>(face, blob, std::move(name));
}

}  // namespace platform
