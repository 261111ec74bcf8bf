#pragma once

namespace engine {

class ClockRegistry {
public:
    void Update(float) {}
    void Reset() {}
};

}  // namespace engine
