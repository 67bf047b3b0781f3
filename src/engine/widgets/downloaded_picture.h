#pragma once
// A picture that came as PNG or JPEG bytes (a download), shown in an image. Its texture belongs to the image's
// object: released when the object goes, or when another picture replaces it.

#include <cstddef>
#include <span>
#include <string>

#include "engine/render/texture_store.h"
#include "engine/scene/component.h"

namespace engine {

class Image;

class DownloadedPicture final : public Component {
public:
    // Decodes the bytes into a texture of their own and shows it in `picture`. Bytes that don't decode (or no
    // interface to make textures in) leave the picture as it was and give false, with the reason in `error`.
    static bool Show(Image& picture, std::span<const std::byte> bytes, std::string* error = nullptr);

    TextureId Texture() const { return texture_; }
    void OnDestroy() override;

private:
    void Replace(TextureId texture);
    TextureId texture_;
};

}  // namespace engine
