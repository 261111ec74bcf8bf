#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace taptail {

// Reuses copies of one template: an inactive copy is handed out again (the
// caller activates it), else a new one is made and kept in arrayChild.
class ChildPool : public engine::Behaviour {
  public:
    engine::Prefab childTemplate;

    // The first pool made that is still alive, or null.
    static ChildPool* instance() { return instance_.Get(); }

    // The first kept copy that is inactive in the scene, else a new copy at
    // the template's own placement; null without a template.
    engine::GameObject* GetChild();
    // The same, with the copy at (x, y, 0).
    engine::GameObject* GetChildAtPos(engine::Vec2 position);
    // Forgets every copy without destroying any.
    void ClearPool() { arrayChild.clear(); }

  protected:
    void Awake() override;

  private:
    engine::GameObject* FindInactive();
    engine::GameObject* NewChild();

    std::vector<engine::Ref<engine::GameObject>> arrayChild;
    static inline engine::Ref<ChildPool> instance_;
};

}  // namespace taptail
