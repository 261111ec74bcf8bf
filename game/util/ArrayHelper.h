#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace taptail {

class ArrayHelper {
  public:
    ArrayHelper() = delete;

    // One element chosen uniformly with the engine's seeded generator, so a
    // seed replays the same picks. An empty array yields a default value.
    template <class T>
    static T GetAny(const std::vector<T>& array) {
        if (array.empty()) {
            engine::Log::Error("ArrayHelper.GetAny: empty array");
            return T{};
        }
        engine::Engine* engine = engine::Engine::Current();
        if (!engine) return array.front();
        return array[engine->random().Range(0, static_cast<int>(array.size()))];
    }
};

}  // namespace taptail
