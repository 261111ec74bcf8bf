#pragma once

#include <memory>

// The two worlds the physics benchmarks compare: the same snake of sensor
// boxes moving up past 200 static sensors, once in a bare Box2D world with
// velocities set every step as the snake does, once as a real snake on an
// engine board. One Step is one fixed step (and, for the engine, one frame).
namespace bench {

class RawSnakeWorld {
  public:
    explicit RawSnakeWorld(int segments);
    ~RawSnakeWorld();
    void Step();
    long long events() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class EngineSnakeWorld {
  public:
    explicit EngineSnakeWorld(int segments);
    ~EngineSnakeWorld();
    void Step();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bench
