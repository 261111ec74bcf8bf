#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace taptail {

// Recycles copies of a few templates, each kind named by its template's
// name. Idle copies wait, inactive, under one container object; at start
// every kind is filled with its buffer amount. The concrete pools
// (ObjectPool, UIPool) differ in their container and in timed returns.
class PrefabPool : public engine::Behaviour {
  public:
    std::vector<engine::Prefab> templates;
    // Copies made at start, by template index; later templates get
    // defaultBufferAmount.
    std::vector<int> amountToBuffer;
    int defaultBufferAmount = 3;

    // Takes the object back: deactivated, under the container, last in its
    // kind's idle list. Objects of no known kind, already idle or being
    // destroyed are left alone.
    void PoolObject(engine::GameObject& object);

    // Null until the pool has started.
    engine::GameObject* containerObject() const { return containerObject_.Get(); }

  protected:
    PrefabPool(std::string containerName, bool containerSurvivesLoads);

    void Start() override;
    void OnDestroy() override;

    // The oldest idle object of the kind, detached and active; else a new
    // copy unless onlyPooled; null for an unknown kind.
    engine::GameObject* TakeObject(const std::string& kind, bool onlyPooled);

  private:
    // Fills the pool on first use, so a pool asked before its Start works.
    void EnsureFilled();
    engine::GameObject& Container();
    int KindIndex(const std::string& kind) const;
    engine::GameObject& NewCopy(int kind);

    std::string containerName_;
    bool containerSurvivesLoads_;
    bool filled_ = false;
    // Idle objects of each kind, oldest first.
    std::vector<std::deque<engine::Ref<engine::GameObject>>> pooledObjects_;
    engine::Ref<engine::GameObject> containerObject_;
};

}  // namespace taptail
