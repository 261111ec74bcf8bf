/*
 * Holds the board classes by name and resolves aliases to them, and finds built objects by their
 * Tiled id. Default gathers the game's own classes from the four Register functions.
 */
#include "game/board/BoardElementRegistry.h"

#include "game/board/LevelPlayElements.h"
#include "game/board/MonsterElements.h"
#include "game/board/PortalElements.h"
#include "game/tutorials/TutorialElements.h"

namespace taptail {

engine::GameObject* BuiltElements::Find(int tiledId) const {
    const auto found = objects_.find(tiledId);
    return found == objects_.end() ? nullptr : found->second;
}

void BoardElementRegistry::Register(ElementClass elementClass) {
    // Replacing in place keeps the class's position in classes(), which the board checks follow.
    for (ElementClass& existing : classes_)
        if (existing.name == elementClass.name) {
            existing = std::move(elementClass);
            return;
        }
    classes_.push_back(std::move(elementClass));
}

void BoardElementRegistry::AddAlias(std::string alias, std::string className) {
    aliases_[std::move(alias)] = std::move(className);
}

// An alias is resolved once, so it must name a class and not another alias. The pointer leads into
// classes_, and a later Register may invalidate it.
const ElementClass* BoardElementRegistry::Find(std::string_view nameOrAlias) const {
    std::string_view name = nameOrAlias;
    if (const auto alias = aliases_.find(nameOrAlias); alias != aliases_.end())
        name = alias->second;
    for (const ElementClass& elementClass : classes_)
        if (elementClass.name == name) return &elementClass;
    return nullptr;
}

const BoardElementRegistry& BoardElementRegistry::Default() {
    // Built on the first call and shared from then on.
    static const BoardElementRegistry registry = [] {
        BoardElementRegistry r;
        RegisterLevelPlayElements(r);
        RegisterPortalElements(r);
        RegisterMonsterElements(r);
        RegisterTutorialElements(r);
        return r;
    }();
    return registry;
}

}  // namespace taptail
