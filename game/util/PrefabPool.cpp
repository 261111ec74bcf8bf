/*
 * Keeps a queue of inactive copies for each template and hands them out again before instantiating
 * anew. TakeObject and PoolObject both fill the pool first if Start has not run, and both find the
 * queue by name. A PoolTicket on the object records whether it is idle and how often it went out.
 */
#include "game/util/PrefabPool.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/util/PoolTicket.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {

PrefabPool::PrefabPool(std::string containerName, bool containerSurvivesLoads)
    : containerName_(std::move(containerName)), containerSurvivesLoads_(containerSurvivesLoads) {}

void PrefabPool::Start() {
    EnsureFilled();
}

// Reads containerObject_ directly, because Container() would create a missing container during
// teardown.
void PrefabPool::OnDestroy() {
    // The container may outlive the pool (it can survive scene loads); its
    // idle objects would be orphans without the pool.
    if (engine::GameObject* container = containerObject_.Get()) scene().Destroy(*container);
}

void PrefabPool::EnsureFilled() {
    if (filled_) return;
    // Set before the loop, since PoolObject calls EnsureFilled again and would otherwise recurse
    // without end.
    filled_ = true;
    Container();
    // The queues are sized only here, so templates must be complete and in final order before
    // first use.
    pooledObjects_.assign(templates.size(), {});
    for (std::size_t i = 0; i < templates.size(); ++i) {
        // With amountToBuffer {5}, three templates and the default of 3, the kinds get 5, 3 and 3
        // copies.
        const int amount = i < amountToBuffer.size() ? amountToBuffer[i] : defaultBufferAmount;
        for (int n = 0; n < amount; ++n) PoolObject(NewCopy(static_cast<int>(i)));
    }
}

engine::GameObject& PrefabPool::Container() {
    if (engine::GameObject* container = containerObject_.Get()) return *container;
    engine::GameObject& container = scene().CreateObject(containerName_);
    if (containerSurvivesLoads_) container.DontDestroyOnLoad();
    containerObject_ = &container;
    return container;
}

int PrefabPool::KindIndex(const std::string& kind) const {
    const auto found = std::find_if(templates.begin(), templates.end(),
                                    [&](const engine::Prefab& t) { return t.name == kind; });
    return found == templates.end() ? -1 : static_cast<int>(found - templates.begin());
}

engine::GameObject& PrefabPool::NewCopy(int kind) {
    engine::GameObject& copy = scene().Instantiate(templates[kind]);
    // PoolObject finds the kind by this name, so an object renamed to something unknown is not
    // taken back.
    copy.SetName(templates[kind].name);
    return copy;
}

void PrefabPool::PoolObject(engine::GameObject& object) {
    EnsureFilled();
    if (object.IsDestroyed()) return;
    const int kind = KindIndex(object.name());
    if (kind < 0) return;
    auto& ticket = SceneObjectHelper::GetOrAddComponent<PoolTicket>(object);
    // A second return would queue the object twice and let two callers receive it.
    if (ticket.idle) return;
    ticket.idle = true;
    object.SetActive(false);
    object.SetParent(&Container());
    pooledObjects_[kind].emplace_back(object);
}

engine::GameObject* PrefabPool::TakeObject(const std::string& kind, bool onlyPooled) {
    EnsureFilled();
    const int index = KindIndex(kind);
    if (index < 0) {
        engine::Log::Error(containerName_ + ": no template of kind '" + kind + "'");
        return nullptr;
    }
    auto& idle = pooledObjects_[index];
    // Idle objects destroyed by someone else are skipped.
    while (!idle.empty() && (!idle.front() || idle.front()->IsDestroyed())) idle.pop_front();

    engine::GameObject* object = nullptr;
    if (!idle.empty()) {
        object = idle.front().Get();
        idle.pop_front();
        object->SetParent(nullptr);
        object->SetActive(true);
    } else if (onlyPooled) {
        return nullptr;
    } else {
        object = &NewCopy(index);
    }
    auto& ticket = SceneObjectHelper::GetOrAddComponent<PoolTicket>(*object);
    ticket.idle = false;
    // Counted for new copies as well; ObjectPool compares this number to tell one handout from the
    // next.
    ++ticket.handouts;
    return object;
}

}  // namespace taptail
