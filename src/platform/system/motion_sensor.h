#pragma once
// The device's acceleration, for the effects that tilt with the phone. A desktop has no sensor: it reads as a
// zero vector marked unavailable.

namespace platform {

struct Acceleration {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    bool available = false;
};

class MotionSensor {
public:
    virtual ~MotionSensor() = default;
    virtual Acceleration Read() const = 0;
};

class DesktopMotionSensor final : public MotionSensor {
public:
    Acceleration Read() const override { return {}; }
};

}  // namespace platform
