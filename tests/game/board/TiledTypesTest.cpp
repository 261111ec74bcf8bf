#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "game/board/LevelFiles.h"
#include "game/board/TiledTypes.h"

namespace taptail {
namespace {

nlohmann::json ReadJson(const std::string& name) {
    std::ifstream in(LevelFiles::LevelsDirectory() / name);
    return nlohmann::json::parse(in);
}

// The files Tiled reads beside the boards declare exactly the classes and
// properties the board loader knows: when they drift, write them again with
// `cmake --build build --target tiled-types`.
TEST(BoardsTiledTypes, TheCommittedTiledFilesMatchTheBoardLoader) {
    const BoardElementRegistry& registry = BoardElementRegistry::Default();
    EXPECT_EQ(ReadJson(TiledTypes::kObjectTypesFile), TiledTypes::ObjectTypes(registry));
    EXPECT_EQ(ReadJson(TiledTypes::kProjectFile), TiledTypes::Project(registry));
}

// Every class and property is declared once, and every enum a property
// names is a type of the project.
TEST(BoardsTiledTypes, EveryClassPropertyAndEnumIsDeclared) {
    const BoardElementRegistry& registry = BoardElementRegistry::Default();
    const nlohmann::json types = TiledTypes::ObjectTypes(registry);
    const nlohmann::json project = TiledTypes::Project(registry);
    std::set<std::string> enums;
    for (const auto& type : project["propertyTypes"]) enums.insert(type["name"].get<std::string>());
    ASSERT_EQ(types.size(), registry.classes().size());
    for (std::size_t i = 0; i < types.size(); ++i) {
        const ElementClass& elementClass = registry.classes()[i];
        SCOPED_TRACE(elementClass.name);
        EXPECT_EQ(types[i]["name"], elementClass.name);
        ASSERT_EQ(types[i]["properties"].size(), elementClass.properties.size());
        for (std::size_t p = 0; p < elementClass.properties.size(); ++p) {
            const nlohmann::json& property = types[i]["properties"][p];
            EXPECT_EQ(property["name"], elementClass.properties[p].name);
            if (property.contains("propertytype")) {
                EXPECT_TRUE(enums.count(property["propertytype"].get<std::string>()));
            }
        }
    }
    EXPECT_TRUE(enums.count("Direction"));
}

}  // namespace
}  // namespace taptail
