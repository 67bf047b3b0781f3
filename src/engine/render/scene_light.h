#pragma once
// The sun, the sky's ambient and the fog of a scene. Colours are sRGB as written in the style guide; the renderer
// turns them linear. The defaults are the city's light.

#include <glm/glm.hpp>

namespace engine {

struct SceneLight {
    glm::vec3 sunColor{1.0f, 0.910f, 0.745f};  // #FFE8BE
    float sunStrength = 1.12f;
    glm::vec3 toSun{-0.62f, 0.64f, 0.45f};            // towards the sun; normalised when used
    glm::vec3 skyAmbient{0.659f, 0.800f, 0.980f};     // #A8CCFA
    glm::vec3 groundAmbient{0.722f, 0.675f, 0.533f};  // #B8AC88
    float ambientStrength = 0.56f;

    bool fog = true;
    glm::vec3 fogColor{0.749f, 0.867f, 0.878f};  // #BFDDE0
    float fogNear = 180.0f;
    float fogFar = 300.0f;

    float shadowDistance = 132.0f;  // the width of ground the shadow map covers, around the view's centre
    float shadowFilterTexels = 1.6f;
    float shadowNormalBias = 0.1f;
};

}  // namespace engine
