#pragma once
// A named clip of keyframed local position, rotation (Euler degrees), scale, opacity and active state for objects below
// the animator, found by path ("Cloth", "Arm/Hand"; empty: the animator's own object), with named events.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Alpha drives the object's canvas group (x is the opacity): fades.
enum class AnimatedProperty : std::uint8_t { Position, Rotation, Scale, Active, Alpha };

struct Keyframe {
    float time = 0.0f;
    glm::vec3 value{0.0f};  // Active: x > 0.5 means shown
};

struct AnimationCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<Keyframe> keys;  // by time

    // The value at `time`: linear between keys, held before the first and after the last.
    glm::vec3 Sample(float time) const;
};

struct AnimationEvent {
    float time = 0.0f;
    std::string name;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = true;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;
};

}  // namespace engine
