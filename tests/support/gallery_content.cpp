/*
 * Turns a page name into a function that sets up a client host. The name is checked at once, so a
 * wrong one throws here, not when the host is set up.
 */
#include "support/gallery_content.h"

#include <stdexcept>

#include "app/client/client_host.h"
#include "engine/engine.h"
#include "gallery_pages.h"

namespace support {

std::function<void(app::ClientHost&)> GalleryContent(const std::string& firstPage, bool pageBar) {
    const auto page = gallery::ParseGalleryPage(firstPage);
    if (!page) throw std::invalid_argument("no gallery page '" + firstPage + "'");
    return [page = *page, pageBar](app::ClientHost& host) {
        gallery::RegisterGalleryPages(host.Engine(), host.Renderer(), pageBar);
        host.Engine().GetWorld().LoadScene(static_cast<int>(page));
    };
}

}  // namespace support
