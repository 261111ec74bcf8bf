/*
 * Owns the global clocks and finds them by key. Declare looks up the parent, then either returns
 * the existing clock or creates one; Find is the silent lookup behind both Declare and Get. A
 * parent must exist before its child and is fixed at creation, so the chains can't form a circle.
 */
#include "engine/clock/ClockRegistry.h"

#include "engine/log/Log.h"

namespace engine {

GlobalClock* ClockRegistry::Declare(const std::string& key, const std::string& parentKey) {
    if (key.empty()) {
        Log::Error("A clock can't be declared without a key");
        return nullptr;
    }
    const GlobalClock* parent = nullptr;
    if (!parentKey.empty()) {
        // Checked before the key itself, so even an existing clock yields nullptr when redeclared
        // with an unknown parent.
        parent = Find(parentKey);
        if (!parent) {
            Log::Error("Clock '" + key + "' can't follow '" + parentKey +
                       "': no clock with that key is declared");
            return nullptr;
        }
    }
    if (GlobalClock* existing = Find(key)) {
        if (existing->parent() != parent) {
            const std::string current =
                existing->parent() ? "'" + existing->parent()->key() + "'" : "no clock";
            Log::Error("Clock '" + key + "' is already declared following " + current +
                       "; it keeps that parent");
        }
        return existing;
    }
    auto clock = std::make_unique<GlobalClock>(key, parent);
    GlobalClock* result = clock.get();
    clocks_.emplace(key, std::move(clock));
    return result;
}

GlobalClock* ClockRegistry::Find(const std::string& key) const {
    const auto it = clocks_.find(key);
    return it == clocks_.end() ? nullptr : it->second.get();
}

GlobalClock* ClockRegistry::Get(const std::string& key) const {
    GlobalClock* clock = Find(key);
    if (!clock) Log::Error("No clock with the key '" + key + "' is declared");
    return clock;
}

void ClockRegistry::Update(float unscaledDeltaTime) {
    // Runs in key order, not parent first. That is fine because Advance changes just the clock's
    // own scale, and the product along the chain is computed when asked for.
    for (auto& [key, clock] : clocks_) clock->Advance(unscaledDeltaTime);
}

void ClockRegistry::Reset() {
    for (auto& [key, clock] : clocks_) clock->Reset();
}

}  // namespace engine
