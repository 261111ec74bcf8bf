#pragma once

namespace engine {

class Input {
public:
    void BeginFrame() {}
    void EndFrame() {}
};

}  // namespace engine
