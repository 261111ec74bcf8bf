/*
 * Checks how map text becomes a board, and which mistakes stop that. The tests edit a map through
 * a writer, turn it into text, parse it and look at the board and the list of problems. There are
 * three outcomes: a valid board, a board that loads but is not valid, and no board at all when a
 * problem is blocking. Most tests start from the same minimal map, whose three objects have ids 1
 * to 3, so the first object a test adds is object 4. The last test loads the shipped level files
 * instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/board/BoardFile.h"
#include "game/board/BoardsMapWriter.h"
#include "game/board/LevelFiles.h"

namespace taptail {
namespace {

using testing::BoardsMapWriter;
using testing::MinimalBoard;
using json = nlohmann::json;

// Puts each problem on a line of its own, with E for a blocking one and W for the others. The
// tests search this text for the expected part and also print it when a check fails.
std::string Lines(const BoardLoadResult& result) {
    std::string text;
    for (const BoardProblem& problem : result.problems)
        text += (problem.blocking ? "E " : "W ") + problem.ToString() + "\n";
    return text;
}

// Finds an element by its object id in the map, or gives null if no element was built from that
// object. The pointer leads into the board's own list, so it must not outlive the board.
const PlacedElement* ElementOf(const Board& board, int id) {
    for (const PlacedElement& element : board.elements)
        if (element.object.id == id) return &element;
    return nullptr;
}

TEST(BoardsBoardFileTest, AMinimalBoardIsValid) {
    const BoardLoadResult result = BoardFile::Parse(MinimalBoard().Text(), "m.tmj");
    ASSERT_TRUE(result.valid()) << Lines(result);
    // The three are a StartPoint, a Star and an EndPoint. Tests below rely on this: they erase the
    // objects at index 0 and 2, and count the Star towards the limit of 3.
    EXPECT_EQ(result.board->elements.size(), 3u);
    EXPECT_EQ(result.board->settings.cameraSize, 2.4f);
    EXPECT_EQ(result.board->settings.sections, 1);
}

struct BadBoard {
    const char* label;
    // A plain function pointer, so the lambdas in the tables cannot capture anything; all they
    // need comes through the writer.
    void (*edit)(BoardsMapWriter&);
    const char* expected;  // part of a blocking problem's line
};

TEST(BoardsBoardFileTest, BadBoardsDoNotLoadAndSayWhy) {
    using P = BoardsMapWriter;
    // Each edit makes one mistake on the minimal map. The expected text is only a part of the
    // line, so long lists of allowed values can be cut short, as for "Chapter9".
    const BadBoard cases[] = {
        {"unknown class", [](P& w) { w.Tile("Lava", 1, 1); },
         "b.tmj: object 4: unknown class \"Lava\""},
        {"no class", [](P& w) { w.Tile("", 1, 1); }, "object 4: has no class"},
        {"missing property", [](P& w) { w.Tile("StartPoint", 1, 1); },
         "object 4: required property \"direction\" (string (Left, Right, Top, Down)) is missing"},
        {"mistyped property",
         [](P& w) { w.Tile("TurnDirection", 1, 1, {P::Property("isRight", "string", "yes")}); },
         "object 4: property \"isRight\" must be bool, not string"},
        {"value not allowed",
         [](P& w) { w.Tile("Rock", 1, 1, {P::Property("type", "string", "Chapter9")}); },
         "object 4: property \"type\" \"Chapter9\" is not one of Chapter1Small"},
        {"enum index out of range",
         [](P& w) { w.Tile("Rock", 1, 1, {P::Property("type", "int", 4)}); },
         "property \"type\" 4 is not the index of one of"},
        {"unknown property",
         [](P& w) { w.Tile("Food", 1, 1, {P::Property("dirction", "string", "Left")}); },
         "object 4: unknown property \"dirction\" (this class takes none)"},
        {"unsupported version", [](P& w) { w.MapProperty("taptailFormat", "int", 2); },
         "b.tmj: format version 2 is not supported (this game reads version 1)"},
        {"missing version", [](P& w) { w.MapProperty("taptailFormat", "int", nullptr); },
         "b.tmj: required property \"taptailFormat\" (int) is missing"},
        {"camera size out of range", [](P& w) { w.MapProperty("cameraSize", "float", 0.0); },
         "property \"cameraSize\" 0 is outside 0.5 to 20"},
        {"unknown map property", [](P& w) { w.MapProperty("gravity", "float", 9.8); },
         "b.tmj: unknown property \"gravity\""},
        {"wrong tile size", [](P& w) { w.map()["tilewidth"] = 32; },
         "tiles must be 30 x 30 px (one snake spacing), not 32 x 30"},
        {"rotated start point", [](P& w) { w.map()["layers"][0]["objects"][0]["rotation"] = 90; },
         "object 1: a StartPoint must not be rotated in Tiled"},
        {"polyline food",
         [](P& w) {
             // Written as raw JSON to give the object a polyline. It states no id, yet the problem
             // names object 4, so the writer hands out the next one.
             w.Add({{"type", "Food"},
                    {"x", 0},
                    {"y", 0},
                    {"polyline", json::array({{{"x", 0}, {"y", 0}}})}});
         },
         "object 4: a Food cannot be a polyline (use: rectangle, ellipse, point, tile object)"},
        {"not a map", [](P& w) { w.map() = json::array(); }, "b.tmj: not a Tiled map"},
        // What the game cannot play: precision lost, or a cost without bound.
        {"huge map",
         [](P& w) {
             // The largest signed 32-bit value on both sides: the tile count would not fit in 32
             // bits, so the limit has to hold for each side by itself.
             w.map()["width"] = 2147483647;
             w.map()["height"] = 2147483647;
         },
         "the map is 2147483647 x 2147483647 tiles; a board has at most 256 tiles each way"},
        {"too many objects",
         [](P& w) {
             // The 1000 walls join the three objects already there, which gives the 1003 in the
             // message. The remainders keep them in columns 0 to 8 and rows 3 to 12.
             for (int i = 0; i < 1000; ++i) w.Tile("Wall", i % 9, 3 + i % 10);
         },
         "the map has 1003 objects; a board has at most 1000"},
        {"rotation beyond a turn",
         [](P& w) { w.Rect("Wall", 30, 30, 30, 30, json::array(), 1e300); },
         "object 4: rotation must be between -360 and 360 degrees"},
        {"zero-size rectangle", [](P& w) { w.Rect("Food", 60, 60, 0, 30); },
         "object 4: has no size"},
    };
    for (const BadBoard& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh map for each case, so one edit cannot cause or hide the problem of another.
        BoardsMapWriter writer = MinimalBoard();
        c.edit(writer);
        const BoardLoadResult result = BoardFile::Parse(writer.Text(), "b.tmj");
        // A blocking problem leaves no board at all, unlike the flaws in the next test, where the
        // board is there but valid() is false.
        EXPECT_FALSE(result.board.has_value());
        EXPECT_NE(Lines(result).find(c.expected), std::string::npos) << Lines(result);
    }
}

TEST(BoardsBoardFileTest, FlawsTheLevelFlowReportsLoadButAreNotValid) {
    using P = BoardsMapWriter;
    // These boards are well formed but wrong as levels: a needed object is missing, there are too
    // many of one class, or objects are badly placed.
    const BadBoard cases[] = {
        {"no start point", [](P& w) { w.map()["layers"][0]["objects"].erase(0); },
         "b.tmj: the board has no StartPoint"},
        {"no end point", [](P& w) { w.map()["layers"][0]["objects"].erase(2); },
         "b.tmj: the board has no EndPoint"},
        {"two start points",
         [](P& w) { w.Tile("StartPoint", 1, 1, {P::Property("direction", "string", "Left")}); },
         "the board has 2 StartPoint objects, more than the 1 a level uses"},
        {"four stars",
         [](P& w) {
             // With the Star of the minimal map these three make four, one more than a level uses.
             for (int col = 0; col < 3; ++col) w.Tile("Star", col, 5);
         },
         "the board has 4 Star objects, more than the 3 a level uses"},
        {"ten fragments",
         [](P& w) {
             // Nine fragments fill columns 0 to 8 of row 6 and the tenth goes to column 0 of row
             // 7, so no two share a tile and the count is the flaw under test.
             for (int col = 0; col < 10; ++col) w.Tile("StarFragment", col % 9, 6 + col / 9);
         },
         "the board has 10 StarFragment objects, more than the 9 a level uses"},
        {"outside the map", [](P& w) { w.Tile("Food", 9, 1); }, "object 4: lies outside the map"},
        {"stacked food",
         [](P& w) {
             // Two pickups on the same tile. The problem is reported on the later object, 5, and
             // names the earlier one, 4.
             w.Tile("Food", 2, 2);
             w.Tile("Food", 2, 2);
         },
         "object 5: lies less than a tile from the pickup object 4"},
        {"star beside a helmet",
         [](P& w) {
             // The rectangles are placed in pixels: the star is 15 to the right of the helmet and
             // 10 below it, about 18 apart, which is less than the 30 of a tile. The classes
             // differ, so the rule covers pickups of any two kinds here, not just equal ones.
             w.Rect("Helmet", 60, 60, 30, 30);
             w.Rect("Star", 75, 70, 30, 30);
         },
         "object 5: lies less than a tile from the pickup object 4"},
    };
    for (const BadBoard& c : cases) {
        SCOPED_TRACE(c.label);
        BoardsMapWriter writer = MinimalBoard();
        c.edit(writer);
        const BoardLoadResult result = BoardFile::Parse(writer.Text(), "b.tmj");
        // The board must be present although it is flawed. Callers that need a sound level have to
        // ask valid(), not just whether a board came back.
        EXPECT_TRUE(result.board.has_value()) << Lines(result);
        EXPECT_FALSE(result.valid());
        EXPECT_NE(Lines(result).find(c.expected), std::string::npos) << Lines(result);
    }
}

TEST(BoardsBoardFileTest, ReportsEveryProblemOfAFileAtOnce) {
    BoardsMapWriter writer = MinimalBoard();
    writer.Tile("Lava", 1, 1);
    writer.Tile("Food", 2, 2, {BoardsMapWriter::Property("size", "int", 3)});
    writer.MapProperty("taptailFormat", "int", 7);
    const BoardLoadResult result = BoardFile::Parse(writer.Text(), "b.tmj");
    // One problem each for the unknown class, the property Food does not take and the version.
    // Neither the unsupported version nor the first bad object ends the check, so a designer sees
    // all three in one go.
    EXPECT_EQ(result.problems.size(), 3u) << Lines(result);
}

TEST(BoardsBoardFileTest, ValuesComeFromTheFileOrTheDefaults) {
    using P = BoardsMapWriter;
    BoardsMapWriter writer = MinimalBoard();
    // No type is given, so this rock shows the default, index 1.
    const int rock = writer.Tile("Rock", 1, 1);
    // Tiled enums may be stored as their index.
    const int small = writer.Tile("Rock", 2, 1, {P::Property("type", "int", 2)});
    const int left = writer.Tile("TurnDirection", 3, 1, {P::Property("isRight", "bool", false)});
    // An int is accepted for a float property and read as 3.0. Other mismatches are not converted:
    // a string for a bool is refused in the bad boards above.
    writer.MapProperty("cameraSize", "int", 3);
    const BoardLoadResult result = BoardFile::Parse(writer.Text(), "b.tmj");
    ASSERT_TRUE(result.valid()) << Lines(result);
    const Board& board = *result.board;
    EXPECT_EQ(ElementOf(board, rock)->values.Enum("type"), 1);  // Chapter1Big
    EXPECT_EQ(ElementOf(board, small)->values.Enum("type"), 2);
    EXPECT_FALSE(ElementOf(board, left)->values.Bool("isRight"));
    // Object 1 is the StartPoint of the minimal map.
    EXPECT_EQ(ElementOf(board, 1)->values.Enum("direction"), 2);  // Top
    EXPECT_EQ(board.settings.cameraSize, 3.0f);
}

TEST(BoardsBoardFileTest, AliasesBuildTheClassTheyName) {
    BoardsMapWriter writer = MinimalBoard();
    const int grass = writer.Tile("Grass", 1, 1);
    const int food = writer.Tile("FoodController", 2, 1);
    const BoardLoadResult result = BoardFile::Parse(writer.Text(), "b.tmj");
    ASSERT_TRUE(result.valid()) << Lines(result);
    EXPECT_EQ(ElementOf(*result.board, grass)->elementClass->name, "Tussock");
    // The scene name follows the real class too, not the alias written in the map.
    EXPECT_EQ(ElementOf(*result.board, grass)->sceneName, "Tussock");
    EXPECT_EQ(ElementOf(*result.board, food)->elementClass->name, "Food");
}

TEST(BoardsBoardFileTest, HiddenObjectsAreCheckedButNotBuilt) {
    BoardsMapWriter writer = MinimalBoard();
    const int hidden = writer.Tile("Food", 1, 1);
    // Last() is the object just added, so this line has to come straight after the Tile call it
    // belongs to.
    writer.Last()["visible"] = false;
    BoardLoadResult result = BoardFile::Parse(writer.Text(), "b.tmj");
    ASSERT_TRUE(result.valid()) << Lines(result);
    EXPECT_EQ(ElementOf(*result.board, hidden), nullptr);

    // Hiding an object does not excuse its mistakes: an unknown class still blocks the whole
    // board, even though the object would not be built.
    writer.Tile("Lava", 2, 2);
    writer.Last()["visible"] = false;
    result = BoardFile::Parse(writer.Text(), "b.tmj");
    EXPECT_FALSE(result.board.has_value());
}

// A registry with a class that refers to another, as later elements do.
BoardElementRegistry LinkingRegistry() {
    BoardElementRegistry registry;
    ElementClass target;
    target.name = "Gate";
    // Does nothing, which is enough here: the test that uses this registry only parses and never
    // looks at built objects.
    target.build = [](engine::GameObject&, const PlacedElement&) {};
    registry.Register(target);
    ElementClass remote;
    remote.name = "Switch";
    remote.properties = {PropertySpec::Reference("gate", "Gate", true, "the gate it turns")};
    remote.build = target.build;
    registry.Register(remote);
    // Objects of class OldGate count as a Gate, also when a reference asks for one.
    registry.AddAlias("OldGate", "Gate");
    return registry;
}

TEST(BoardsBoardFileTest, ReferencesMustNameAnObjectOfTheRightClass) {
    using P = BoardsMapWriter;
    const BoardElementRegistry registry = LinkingRegistry();
    struct Case {
        int reference;
        const char* expected;  // empty: valid
    };
    // Object 4 is the Switch under test, and the number is the object its gate property names. 1
    // is a Gate and 2 an OldGate, 3 is the other Switch, 99 does not exist, 4 is the object
    // itself, and 0 is how Tiled stores a reference that is not set.
    const Case cases[] = {
        {1, ""},
        {2, ""},  // through the alias
        {3, "object 4: property \"gate\" refers to object 3, a Switch, not a Gate"},
        {99, "object 4: property \"gate\" refers to object 99, which is not on the board"},
        {4, "object 4: property \"gate\" refers to the object itself"},
        {0, "object 4: property \"gate\" must refer to an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        // Starts from an empty writer, not the minimal map, so the ids run from 1 in the order of
        // the calls below. Changing that order would change what every case refers to.
        BoardsMapWriter writer;
        writer.Tile("Gate", 1, 1);
        writer.Tile("OldGate", 2, 1);
        // Always refers to the Gate, so any reference problem comes from object 4. It also serves
        // as the target of the wrong class in the third case.
        writer.Tile("Switch", 3, 1, {P::Property("gate", "object", 1)});
        writer.Tile("Switch", 4, 1, {P::Property("gate", "object", c.reference)});
        const BoardLoadResult result = BoardFile::Parse(writer.Text(), "b.tmj", registry);
        // The map has no StartPoint or EndPoint, and the valid cases still pass with this
        // registry.
        if (std::string(c.expected).empty()) {
            EXPECT_TRUE(result.valid()) << Lines(result);
        } else {
            EXPECT_FALSE(result.board.has_value());
            EXPECT_NE(Lines(result).find(c.expected), std::string::npos) << Lines(result);
        }
    }
}

}  // namespace
}  // namespace taptail

namespace taptail {
namespace {

TEST(BoardsBoardFileToolkits, TheListIsReadInOrderAndBadNamesAreFlawsLeftOut) {
    using testing::BoardsMapWriter;
    BoardsMapWriter writer = testing::MinimalBoard();
    // The list tries out the edge cases together: spaces around names, an unknown name, a repeated
    // one and a comma at the end.
    writer.MapProperty(BoardFile::kToolkitsProperty, "string",
                       " TOOLKIT_TIME_FREEZE,TOOLKIT_SHIELD , TOOLKIT_FREEZE, TOOLKIT_SHIELD,");
    const BoardLoadResult result = BoardFile::Parse(writer.Text(), "t.tmj");
    ASSERT_TRUE(result.board.has_value());
    // TIME_FREEZE and the first SHIELD stay, in the order written. The unknown name and the second
    // SHIELD are left out, and the empty entry after the last comma is dropped without a problem.
    EXPECT_EQ(
        result.board->settings.toolkits,
        (std::vector<ToolkitType>{ToolkitType::TOOLKIT_TIME_FREEZE, ToolkitType::TOOLKIT_SHIELD}));
    ASSERT_EQ(result.problems.size(), 2u);
    // A bad name does not stop the board from loading, but together with the repeated one it makes
    // valid() false below.
    EXPECT_FALSE(result.problems[0].blocking);
    EXPECT_NE(result.problems[0].ToString().find("unknown toolkit \"TOOLKIT_FREEZE\""),
              std::string::npos);
    EXPECT_NE(result.problems[1].ToString().find("\"TOOLKIT_SHIELD\" is listed twice"),
              std::string::npos);
    EXPECT_FALSE(result.valid());

    // A null value takes the property off the map, as in the missing version case. Unlike the
    // version, the list may be absent, and the board then offers no toolkits.
    writer.MapProperty(BoardFile::kToolkitsProperty, "string", nullptr);
    EXPECT_TRUE(BoardFile::Parse(writer.Text(), "t.tmj").board->settings.toolkits.empty());
}

// The toolkit tutorial has the player buy Monster Hunter on Level6.
TEST(BoardsBoardFileToolkits, TheFirstBoardsOfferToolkitsAndLevel6AMonsterHunt) {
    for (int level = 1; level <= 12; ++level) {
        const BoardLoadResult result = BoardFile::Load(LevelFiles::LevelPath(level));
        // Fatal, because the next line reads the board. The level number is printed to show which
        // file failed.
        ASSERT_TRUE(result.board.has_value()) << level;
        EXPECT_FALSE(result.board->settings.toolkits.empty()) << level;
    }
    // Taken without a check because the loop above has already asserted that level 6 loads. The
    // board is copied, since the result it comes from ends with this statement.
    const Board board = *BoardFile::Load(LevelFiles::LevelPath(6)).board;
    const auto& offered = board.settings.toolkits;
    EXPECT_NE(std::find(offered.begin(), offered.end(), ToolkitType::TOOLKIT_MONSTER_HUNTER),
              offered.end());
    // Offering the toolkit is not enough: the board must also hold at least one Monster.
    EXPECT_TRUE(
        std::any_of(board.elements.begin(), board.elements.end(),
                    [](const PlacedElement& e) { return e.elementClass->name == "Monster"; }));
}

}  // namespace
}  // namespace taptail
