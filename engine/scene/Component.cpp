/*
 * Reaches the transform, scene and engine through owner_, which GameObject::Attach sets before
 * OnAttached, so constructors must not call these.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}
Scene& Component::scene() const {
    return owner_->scene();
}
Engine& Component::engine() const {
    return owner_->scene().engine();
}

}  // namespace engine
