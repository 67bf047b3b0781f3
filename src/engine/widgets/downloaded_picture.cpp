/*
 * Turns encoded bytes into a texture and ties its lifetime to a component on the image's object.
 * Show() runs the steps that can fail before it touches the image, then Replace() swaps the
 * texture that component holds. OnDestroy() takes the same path with an empty id.
 */
#include "engine/widgets/downloaded_picture.h"

#include <optional>

#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/ui_system.h"
#include "platform/image/image_codec.h"

namespace engine {

bool DownloadedPicture::Show(Image& picture, std::span<const std::byte> bytes, std::string* error) {
    UiSystem* ui = UiSystem::TryCurrent();
    if (ui == nullptr) {
        if (error != nullptr) *error = "no interface to show the picture in";
        return false;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::optional<platform::Image> decoded = platform::DecodeImage(std::span(data, bytes.size()), error);
    if (!decoded || decoded->Empty()) {
        if (error != nullptr && error->empty()) *error = "the picture is empty";
        return false;
    }
    const TextureId texture =
        ui->Textures().Create(decoded->width, decoded->height, decoded->rgba, TextureFilter::Linear);
    if (!texture) {
        if (error != nullptr) *error = "no texture could be made for the picture";
        return false;
    }
    // The owner is looked up before one is added, so a second picture on the same object replaces
    // the first one's texture instead of adding another owner.
    auto* owner = picture.Owner().GetComponent<DownloadedPicture>();
    if (owner == nullptr) owner = &picture.Owner().AddComponent<DownloadedPicture>();
    owner->Replace(texture);
    picture.sprite = Sprite{};
    picture.sprite.texture = texture;
    picture.sprite.size = {static_cast<float>(decoded->width), static_cast<float>(decoded->height)};
    return true;
}

void DownloadedPicture::Replace(TextureId texture) {
    // Being handed the id it already holds must not release a texture still in use.
    if (texture_ && texture_ != texture) {
        if (UiSystem* ui = UiSystem::TryCurrent()) ui->Textures().Release(texture_);
    }
    texture_ = texture;
}

void DownloadedPicture::OnDestroy() { Replace(TextureId{}); }

}  // namespace engine
