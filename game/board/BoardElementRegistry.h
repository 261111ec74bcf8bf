#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "game/board/BoardPlacement.h"
#include "game/board/BoardProblem.h"
#include "game/board/BoardProperties.h"
#include "game/board/TiledMap.h"

namespace engine {
class GameObject;
}

namespace taptail {

struct ElementClass;

// One checked board object, ready to be built.
struct PlacedElement {
    TiledObject object;
    const ElementClass* elementClass = nullptr;
    ElementPlacement placement;
    BoardValues values;
    // The object's name in the scene: its Tiled name, else its class name.
    std::string sceneName;
};

// The scene objects built from a board, by Tiled object id, for elements
// whose properties refer to other objects.
class BuiltElements {
  public:
    void Add(int tiledId, engine::GameObject& object) { objects_[tiledId] = &object; }
    // Null for an id that was not built (0, hidden objects).
    engine::GameObject* Find(int tiledId) const;

  private:
    std::map<int, engine::GameObject*> objects_;
};

// A board class: the authored make-up of one kind of board element. The
// builder gets a fresh object already placed at the element's position and
// rotation and gives it its components, tag and children; the optional
// linker runs once every object of the board is built.
struct ElementClass {
    using Builder = std::function<void(engine::GameObject&, const PlacedElement&)>;
    // A rule about the board as a whole (pairs of objects, say), given every
    // element of the board; it reports what breaks it.
    using BoardCheck = std::function<void(const std::vector<PlacedElement>&, BoardProblems&)>;
    using Linker =
        std::function<void(engine::GameObject&, const PlacedElement&, const BuiltElements&)>;

    std::string name;
    // One sentence for the documentation.
    std::string description;
    std::vector<PropertySpec> properties;
    // The Tiled shapes the class accepts.
    std::vector<TiledShape> shapes = {TiledShape::Rectangle, TiledShape::Ellipse, TiledShape::Point,
                                      TiledShape::Tile};
    // The trigger area of a point object, world units.
    engine::Vec2 defaultSize{0.3f, 0.3f};
    // False for classes whose rotation comes from a property: the Tiled
    // object must then be unrotated.
    bool rotatable = true;
    // How many visible objects of the class a board should hold; a count
    // outside is reported by validate (the board still loads). -1: no limit.
    int minCount = 0;
    int maxCount = -1;
    // Something the snake collects (food, stars, helmets): two closer than a
    // tile would be eaten together or hide each other.
    bool pickup = false;
    Builder build;
    Linker link;
    BoardCheck checkBoard;
};

// Class name -> make-up and property schema, plus aliases that keep boards
// with renamed classes loading.
class BoardElementRegistry {
  public:
    // A class of the same name is replaced.
    void Register(ElementClass elementClass);
    void AddAlias(std::string alias, std::string className);
    // By name or alias; null when unknown.
    const ElementClass* Find(std::string_view nameOrAlias) const;

    const std::vector<ElementClass>& classes() const { return classes_; }
    const std::map<std::string, std::string, std::less<>>& aliases() const { return aliases_; }

    // Every class the game knows.
    static const BoardElementRegistry& Default();

  private:
    std::vector<ElementClass> classes_;
    std::map<std::string, std::string, std::less<>> aliases_;
};

}  // namespace taptail
