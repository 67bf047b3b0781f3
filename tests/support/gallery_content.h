#pragma once
// The client content the driver hosts until the game has scenes of its own: the gallery's pages with their page
// bar (unless asked not to), opening on the given page ("village", "widgets", "kit", "map" ...).

#include <functional>
#include <string>

namespace app {
class ClientHost;
}

namespace support {

std::function<void(app::ClientHost&)> GalleryContent(const std::string& firstPage = "widgets", bool pageBar = true);

}  // namespace support
