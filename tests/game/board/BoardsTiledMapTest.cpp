/*
 * Feeds map texts to TiledMapReader and checks the map or the errors that come back. JSON texts
 * are passed under the name b.tmj and TMX texts under b.tmx, and that name opens the reader's
 * messages. Broken input is listed in tables and has to give no map plus an expected piece of
 * error text. Good input is compared field by field, and the two formats are held to the same
 * objects, shapes and property values.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/board/BoardsMapWriter.h"
#include "game/board/TiledMap.h"

namespace taptail {
namespace {

using testing::BoardsMapWriter;
using json = nlohmann::json;

// Joins the errors with one on each line, so a case can look for its text in any of them and a
// failure can print them together. Without errors the result is empty, in which no expected text
// is found.
std::string AllErrors(const TiledMapResult& result) {
    std::string text;
    for (const BoardProblem& problem : result.errors) text += problem.ToString() + "\n";
    return text;
}

// The text is an owning string because many cases build theirs at run time; the label and the
// expected part are literals and can stay pointers.
struct MalformedCase {
    const char* label;
    std::string text;
    const char* expected;  // part of one error line
};

// A map whose only layer is `depth` group layers, one inside the other,
// written as text: the value itself would be as deep to build.
std::string NestedGroups(int depth) {
    // Both halves grow in step, so the text is valid JSON at any depth and only the nesting can be
    // refused. For depth 1 this gives one group with an empty layer list.
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += R"({"type": "group", "name": "g", "layers": [)";
        close += "]}";
    }
    // The last bracket and brace close the map's own layer list and the map itself, after the
    // groups have been closed.
    return R"({"type": "map", "orientation": "orthogonal", "width": 9, "height": 16,
               "tilewidth": 30, "tileheight": 30, "layers": [)" +
           open + close + "]}";
}

// Makes one change to a map that is otherwise well formed, so the error can be put down to that
// change. The single Food object gets id 1, which is why the expected messages speak of "object
// 1". The edit is a plain function pointer, so the lambdas passed in cannot capture anything.
std::string Edited(void (*edit)(json&)) {
    BoardsMapWriter writer;
    writer.Tile("Food", 1, 1);
    edit(writer.map());
    return writer.Text();
}

// The cases go from the file as a whole through map fields and layers to objects and their
// properties. Some expected texts include the file name or the object id, which pins down that the
// message says where the mistake is.
TEST(BoardsTiledMapTest, MalformedInputIsRefusedWithItsReason) {
    const MalformedCase cases[] = {
        {"not JSON", "{\"type\": \"map\",", "b.tmj: not a JSON file"},
        {"empty file", "", "b.tmj: not a JSON file"},
        {"an array", "[1, 2]", "b.tmj: not a Tiled map"},
        {"a tileset", R"({"type": "tileset"})", "not a Tiled map"},
        {"missing width", Edited([](json& m) { m.erase("width"); }),
         "map field \"width\" is missing"},
        {"width as text", Edited([](json& m) { m["width"] = "9"; }),
         "map field \"width\" must be an integer, not a string"},
        {"zero tile size", Edited([](json& m) { m["tilewidth"] = 0; }),
         "map field \"tilewidth\" must be a positive integer"},
        {"infinite", Edited([](json& m) { m["infinite"] = true; }), "infinite maps"},
        {"isometric", Edited([](json& m) { m["orientation"] = "isometric"; }),
         "orientation \"isometric\" is not supported"},
        {"layers not a list", Edited([](json& m) { m["layers"] = 3; }),
         "map field \"layers\" must be an array"},
        {"unknown layer type", Edited([](json& m) { m["layers"][0]["type"] = "weird"; }),
         "unknown type \"weird\""},
        {"object without id", Edited([](json& m) { m["layers"][0]["objects"][0].erase("id"); }),
         "has no valid id"},
        {"negative id", Edited([](json& m) { m["layers"][0]["objects"][0]["id"] = -4; }),
         "not a positive integer"},
        {"x as text", Edited([](json& m) { m["layers"][0]["objects"][0]["x"] = "ten"; }),
         "b.tmj: object 1: field \"x\" must be a number, not a string"},
        {"missing y", Edited([](json& m) { m["layers"][0]["objects"][0].erase("y"); }),
         "object 1: field \"y\" is missing"},
        {"negative size", Edited([](json& m) { m["layers"][0]["objects"][0]["width"] = -30; }),
         "object 1: width and height must not be negative"},
        {"far away", Edited([](json& m) { m["layers"][0]["objects"][0]["x"] = 1e300; }),
         "object 1: coordinates beyond a million pixels are out of range"},
        {"class as number", Edited([](json& m) { m["layers"][0]["objects"][0]["class"] = 5; }),
         "object 1: field \"class\" must be a string"},
        {"template", Edited([](json& m) { m["layers"][0]["objects"][0]["template"] = "a.tx"; }),
         "object 1: object templates are not supported"},
        {"duplicate id",
         Edited([](json& m) { m["layers"][0]["objects"].push_back(m["layers"][0]["objects"][0]); }),
         "object 1: the id is used by another object too"},
        {"int property with text", Edited([](json& m) {
             // The text "3" is refused although it could be read as a number: a value must already
             // have the JSON type its property declares.
             m["layers"][0]["objects"][0]["properties"] =
                 json::array({BoardsMapWriter::Property("n", "int", "3")});
         }),
         "object 1: property \"n\" of type int has a string value"},
        {"object property negative", Edited([](json& m) {
             // An object property holds the id of another object, so -1 is refused even though it
             // is an integer.
             m["layers"][0]["objects"][0]["properties"] =
                 json::array({BoardsMapWriter::Property("to", "object", -1)});
         }),
         "property \"to\" of type object has an integer value"},
        {"unknown property type", Edited([](json& m) {
             // A type the reader does not know is an error; the property is not passed over.
             m["layers"][0]["objects"][0]["properties"] =
                 json::array({BoardsMapWriter::Property("n", "vector", 1)});
         }),
         "property \"n\" has the unknown type \"vector\""},
        {"property without value", Edited([](json& m) {
             // Written out by hand because Property() always adds a value. The outer braces are
             // the list and the next pair its one object; with a pair fewer, the list would hold
             // two name and value pairs instead.
             m["layers"][0]["objects"][0]["properties"] =
                 json::array({{{"name", "n"}, {"type", "int"}}});
         }),
         "property \"n\" has no value"},
        {"property set twice",
         Edited([](json& m) { m["properties"].push_back(m["properties"][0]); }),
         "property \"taptailFormat\" is set twice"},
        {"polyline without points",
         Edited([](json& m) { m["layers"][0]["objects"][0]["polyline"] = json::array(); }),
         "object 1: a polyline or polygon has no points"},
        // Deep enough to overflow the stack of anything that recurses per level.
        {"groups nested without end", NestedGroups(20000), "nest more than 64 levels deep"},
    };
    // A case passes only if there is no map and the expected text turns up among the errors. Other
    // errors may stand beside it, and they are printed when the text is missing.
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.label);
        const TiledMapResult result = TiledMapReader::Parse(c.text, "b.tmj");
        EXPECT_FALSE(result.map.has_value());
        EXPECT_NE(AllErrors(result).find(c.expected), std::string::npos) << AllErrors(result);
    }
}

// The three objects give no width or height, so this also shows that both may be left out. The
// writer supplies their ids.
TEST(BoardsTiledMapTest, ReadsClassFromEitherClassOrType) {
    BoardsMapWriter writer;
    writer.Add({{"class", "Food"}, {"x", 0}, {"y", 0}});
    writer.Add({{"type", "Wall"}, {"x", 0}, {"y", 0}});
    // Tiled 1.9 writes an empty "type" beside "class" on some objects.
    writer.Add({{"class", "Star"}, {"type", ""}, {"x", 0}, {"y", 0}});
    const TiledMapResult result = TiledMapReader::Parse(writer.Text(), "b.tmj");
    // Asserted before the map is used, since a refused text leaves the optional empty; the reasons
    // are printed instead.
    ASSERT_TRUE(result.map) << AllErrors(result);
    ASSERT_EQ(result.map->objects.size(), 3u);
    EXPECT_EQ(result.map->objects[0].className, "Food");
    EXPECT_EQ(result.map->objects[1].className, "Wall");
    // The empty "type" must not hide the "class" next to it.
    EXPECT_EQ(result.map->objects[2].className, "Star");
}

// Twenty levels lie well under the limit of 64 that the refusal message names, so the guard
// against deep nesting must not reject them.
TEST(BoardsTiledMapTest, GroupsNestedAsDeepAsADesignerWouldStillRead) {
    const TiledMapResult result = TiledMapReader::Parse(NestedGroups(20), "b.tmj");
    EXPECT_TRUE(result.map) << AllErrors(result);
}

// Covers the four non-rectangle shapes in this map, typed properties, and an object inside a
// hidden group, all read into one flat list.
TEST(BoardsTiledMapTest, ReadsShapesPropertiesAndNestedLayers) {
    BoardsMapWriter writer;
    // Gets id 1 from the writer. Its "to" property points at id 2, the marker added next.
    writer.Add({{"type", "Path"},
                {"x", 30},
                {"y", 60},
                {"polyline", json::array({{{"x", 0}, {"y", 0}}, {{"x", 90}, {"y", 0}}})},
                {"properties", json::array({BoardsMapWriter::Property("to", "object", 2),
                                            BoardsMapWriter::Property("speed", "float", 1.5),
                                            BoardsMapWriter::Property("on", "bool", true)})}});
    writer.Add({{"type", "Marker"}, {"x", 15}, {"y", 15}, {"point", true}});
    writer.Add(
        {{"type", "Disc"}, {"x", 0}, {"y", 0}, {"width", 30}, {"height", 30}, {"ellipse", true}});
    // A hidden group holding a layer: its objects are read, marked hidden.
    writer.map()["layers"].push_back(
        {{"type", "group"},
         {"name", "Drafts"},
         {"visible", false},
         {"layers",
          json::array(
              {{{"type", "objectgroup"},
                {"name", "Inner"},
                {"objects",
                 json::array(
                     {{{"id", 9}, {"type", "Food"}, {"x", 0}, {"y", 0}, {"gid", 3}}})}}})}});
    // A tile layer is a known type that holds no objects, so it must neither raise an error nor
    // change the count.
    writer.map()["layers"].push_back({{"type", "tilelayer"}, {"name", "Ground"}});

    const TiledMapResult result = TiledMapReader::Parse(writer.Text(), "b.tmj");
    ASSERT_TRUE(result.map) << AllErrors(result);
    const TiledMap& map = *result.map;
    // Three objects come from the Board layer and one from the layer inside the group, so nested
    // objects end up in the same list.
    ASSERT_EQ(map.objects.size(), 4u);
    const TiledObject& path = map.objects[0];
    EXPECT_EQ(path.shape, TiledShape::Polyline);
    ASSERT_EQ(path.points.size(), 2u);
    // Points stay relative to the object: the second is still at 90, not moved to 120 by the
    // object's x of 30.
    EXPECT_EQ(path.points[1].x, 90);
    // The pointer is checked once here because FindProperty gives null for a name the object does
    // not have, and the next lines read through it.
    ASSERT_NE(path.FindProperty("to"), nullptr);
    EXPECT_EQ(path.FindProperty("to")->type, TiledPropertyType::Object);
    EXPECT_EQ(path.FindProperty("to")->value, 2);
    EXPECT_EQ(path.FindProperty("speed")->value, 1.5);
    EXPECT_EQ(map.objects[1].shape, TiledShape::Point);
    EXPECT_EQ(map.objects[2].shape, TiledShape::Ellipse);
    // Looks up by id, not by position: the object with id 9 is the fourth in the list. It was put
    // into the JSON directly, so its id was chosen by hand.
    const TiledObject* inner = map.FindObject(9);
    ASSERT_NE(inner, nullptr);
    // The gid alone makes this a tile object; its entry names no shape.
    EXPECT_EQ(inner->shape, TiledShape::Tile);
    EXPECT_EQ(inner->layer, "Inner");
    // The inner layer says nothing about visibility itself, so the false comes from the group
    // around it. The layer name, though, is the inner one.
    EXPECT_FALSE(inner->layerVisible);
    EXPECT_TRUE(map.objects[0].layerVisible);
    // 9 columns and 16 rows of 30 px give 270 x 480.
    EXPECT_EQ(map.pixelWidth(), 270);
    EXPECT_EQ(map.pixelHeight(), 480);
}

// TMX as Tiled 1.8 writes it reads into the same map as its JSON would.
TEST(BoardsTiledMapTest, TmxReadsShapesPropertiesAndNestedLayers) {
    // Covers what TMX writes differently from JSON: shapes as child elements, points as one "x,y
    // x,y" string, visibility as 0 or 1. The "note" property has no type and carries its value as
    // element text. Its second line starts at the margin on purpose, as any indentation inside the
    // raw string would become part of the value.
    const std::string tmx = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" width="9" height="16" tilewidth="30"
     tileheight="30" infinite="0">
 <properties><property name="taptailFormat" type="int" value="1"/></properties>
 <layer id="2" name="Ground" width="9" height="16"><data encoding="csv">0</data></layer>
 <objectgroup id="1" name="Board">
  <object id="1" type="Path" x="30" y="60">
   <properties>
    <property name="to" type="object" value="2"/>
    <property name="speed" type="float" value="1.5"/>
    <property name="note">two
lines</property>
    <property name="look" type="class" propertytype="Look">
     <properties><property name="big" type="bool" value="true"/></properties>
    </property>
   </properties>
   <polyline points="0,0 90,0"/>
  </object>
  <object id="2" type="Spot" x="15" y="15"><point/></object>
 </objectgroup>
 <group id="3" name="Drafts" visible="0">
  <objectgroup id="4" name="Inner">
   <object id="9" class="Food" x="0" y="30" width="30" height="30" gid="3"/>
  </objectgroup>
 </group>
</map>)";
    const TiledMapResult result = TiledMapReader::Parse(tmx, "b.tmx");
    ASSERT_TRUE(result.map) << AllErrors(result);
    const TiledMap& map = *result.map;
    // Two objects from Board and one from the layer inside the group; the Ground layer adds none.
    ASSERT_EQ(map.objects.size(), 3u);
    const TiledObject& path = map.objects[0];
    EXPECT_EQ(path.className, "Path");
    EXPECT_EQ(path.shape, TiledShape::Polyline);
    ASSERT_EQ(path.points.size(), 2u);
    EXPECT_EQ(path.points[1].x, 90);
    EXPECT_EQ(path.FindProperty("to")->value, 2);
    // XML attributes are all text, so this equality also shows that the declared type turned "1.5"
    // into a number.
    EXPECT_EQ(path.FindProperty("speed")->value, 1.5);
    EXPECT_EQ(path.FindProperty("note")->value, "two\nlines");
    // A class property becomes a JSON object of its members, with each value converted by its own
    // type: "true" is a bool here, not a string. The class name is kept apart in propertyType.
    EXPECT_EQ(path.FindProperty("look")->value, json({{"big", true}}));
    EXPECT_EQ(path.FindProperty("look")->propertyType, "Look");
    EXPECT_EQ(map.objects[1].shape, TiledShape::Point);
    const TiledObject* inner = map.FindObject(9);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->className, "Food");
    EXPECT_EQ(inner->shape, TiledShape::Tile);
    EXPECT_FALSE(inner->layerVisible);
}

// The messages match those for JSON where the mistake is the same, as with a width that is not a
// number.
TEST(BoardsTiledMapTest, MalformedTmxIsRefusedWithItsReason) {
    std::string deep = R"(<map width="9" height="16" tilewidth="30" tileheight="30">)";
    // Opening and closing tags are equal in number, so the XML is well formed and the depth is all
    // that is left to refuse.
    for (int i = 0; i < 5000; ++i) deep += "<group>";
    for (int i = 0; i < 5000; ++i) deep += "</group>";
    deep += "</map>";
    // Class values nest through properties, not layers, so they need a depth limit of their own.
    // This text has no groups at all and can only run into that one.
    std::string deepClass = R"(<map width="9" height="16" tilewidth="30" tileheight="30">)";
    deepClass += "<properties>";
    for (int i = 0; i < 5000; ++i) deepClass += R"(<property name="p" type="class"><properties>)";
    for (int i = 0; i < 5000; ++i) deepClass += "</properties></property>";
    deepClass += "</properties></map>";
    const MalformedCase cases[] = {
        {"not XML", "<map", "b.tmx: not an XML file"},
        {"a tileset", "<tileset/>", "b.tmx: not a Tiled map (expected a <map> element)"},
        {"width as text", R"(<map width="nine" height="16" tilewidth="30" tileheight="30"/>)",
         "map field \"width\" must be an integer, not a string"},
        {"groups nested without end", deep, "group layers nest more than"},
        {"class values nested without end", deepClass, "class properties nest more than"},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.label);
        const TiledMapResult result = TiledMapReader::Parse(c.text, "b.tmx");
        EXPECT_FALSE(result.map);
        EXPECT_NE(AllErrors(result).find(c.expected), std::string::npos) << AllErrors(result);
    }
}

// Load takes a path and reads the file itself, so a file that is not there must come back as an
// error in the result, in the same form as a parse error.
TEST(BoardsTiledMapTest, MissingFileIsReportedNotRead) {
    const TiledMapResult missing = TiledMapReader::Load("/nonexistent/dir/Level1.tmj");
    EXPECT_FALSE(missing.map);
    // Exactly one error is expected, and the assertion also guards the access to the first element
    // below.
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_NE(missing.errors[0].ToString().find("/nonexistent/dir/Level1.tmj: cannot be read"),
              std::string::npos);
}

}  // namespace
}  // namespace taptail
