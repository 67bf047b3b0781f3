#pragma once
// The cameras of the 3D views: each looks down from the south at a target, under the sky's gradient.

#include <glm/vec3.hpp>

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace art {

struct CameraAim {
    float pitch = 42.0f;  // degrees below the horizon
    glm::vec3 target{0.0f};
    float distance = 180.0f;
    float view = 26.0f;  // vertical field of view, degrees
    float nearPlane = 10.0f;
    float farPlane = 600.0f;
};

// Turns and places `object` as `aim` says and gives it the camera.
engine::Camera& AddSkyCamera(engine::Object& object, const CameraAim& aim);

}  // namespace art
