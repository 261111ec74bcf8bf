#pragma once

// The board both snake benchmarks use, so that the engine's frame and the
// bare Box2D world step the very same bodies: a snake in a straight line
// moving up and 200 static sensor cells to its right.
namespace bench {

constexpr int kStaticSensors = 200;
constexpr float kSensorSize = 0.25f;
constexpr float kSpacing = 0.3f;    // between consecutive snake pieces
constexpr float kHeadSize = 0.05f;  // as the snake's templates make them
constexpr float kBarWidth = 0.05f;
constexpr float kSpeed = 0.2f;  // world units per second at a 0.02 s step
constexpr float kStep = 0.02f;

inline float SensorX(int i) {
    return 5.0f + 0.5f * static_cast<float>(i % 20);
}
inline float SensorY(int i) {
    return 0.5f * static_cast<float>(i / 20);
}

}  // namespace bench
