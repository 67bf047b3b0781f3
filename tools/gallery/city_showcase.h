#pragma once
// The castle city with every plot built, for people to look at: a building of each kind, a few building sites,
// boost glows and a burst of dust that comes back every few seconds.

namespace engine {
class Scene;
}

namespace gallery {

void BuildCityShowcase(engine::Scene& scene);

}  // namespace gallery
