/*
 * Turns a parsed Tiled map into a board that can be built, or into a list of what is wrong with
 * it. Parse and Load read the map and hand it to Check, which runs its passes in turn: tiles and
 * settings, then each object by itself, then references, counts, pickup spacing and the classes'
 * own checks over the whole set. The passes share one BoardProblems and carry on after an error,
 * so a single load reports as much as it can. Only at the end does a blocking problem withhold the
 * board; flaws travel beside it.
 */
#include "game/board/BoardFile.h"

#include <algorithm>
#include <map>

#include "game/board/BoardPlacement.h"

namespace taptail {
namespace {

std::string ShapeList(const std::vector<TiledShape>& shapes) {
    std::string text;
    for (TiledShape shape : shapes)
        text += (text.empty() ? "" : ", ") + std::string(TiledShapeName(shape));
    return text;
}

// An object whose class is known, with its checked values.
struct CheckedObject {
    // Points into the object list of the map that Check holds, so that list must stay unchanged
    // while entries are in use.
    const TiledObject* object;
    const ElementClass* elementClass;
    BoardValues values;
};

// Each of these errors blocks the board, yet none returns early: a map of 300 x 20 tiles of 32 px
// gets both the tile message and the map size message.
void CheckTiles(const TiledMap& map, BoardProblems& problems) {
    if (map.tileWidth != BoardScale::kTilePixels || map.tileHeight != BoardScale::kTilePixels)
        problems.Error(0, "tiles must be 30 x 30 px (one snake spacing), not " +
                              std::to_string(map.tileWidth) + " x " +
                              std::to_string(map.tileHeight));
    // Beyond this the physics loses the precision a turn on a tile needs.
    if (map.width > BoardFile::kMaxMapTiles || map.height > BoardFile::kMaxMapTiles)
        problems.Error(0, "the map is " + std::to_string(map.width) + " x " +
                              std::to_string(map.height) + " tiles; a board has at most " +
                              std::to_string(BoardFile::kMaxMapTiles) + " tiles each way");
    // Counts the map's whole list, hidden objects included; exactly kMaxObjects still passes.
    if (map.objects.size() > BoardFile::kMaxObjects)
        problems.Error(0, "the map has " + std::to_string(map.objects.size()) +
                              " objects; a board has at most " +
                              std::to_string(BoardFile::kMaxObjects));
}

// Pickups need a tile each: closer ones are eaten together or overlap, and
// a heap of them costs every frame.
void CheckPickupSpacing(const std::vector<PlacedElement>& elements, BoardProblems& problems) {
    struct Centre {
        int id;
        double x;
        double y;
    };
    // Centres are worked out once per pickup and in pixels, the unit of the tile size they are
    // compared with.
    std::vector<Centre> centres;
    for (const PlacedElement& element : elements) {
        if (!element.elementClass->pickup) continue;
        Centre centre{element.object.id, 0, 0};
        BoardFrame::CentrePixels(element.object, centre.x, centre.y);
        centres.push_back(centre);
    }
    constexpr double kMinDistance = BoardScale::kTilePixels;
    // Each pair is visited once with the later pickup as i, so the flaw lands on the one further
    // down the file and names the earlier one.
    for (std::size_t i = 0; i < centres.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            const double dx = centres[i].x - centres[j].x;
            const double dy = centres[i].y - centres[j].y;
            // Squared distances spare a square root, and the small margin lets pickups exactly a
            // tile apart pass despite rounding: 30 px apart gives 900, which is not below
            // 899.999999, while 20 px across and 20 px down gives 800 and is flagged.
            if (dx * dx + dy * dy < kMinDistance * kMinDistance - 1e-6) {
                problems.Flaw(centres[i].id, "lies less than a tile from the pickup object " +
                                                 std::to_string(centres[j].id) +
                                                 " (pickups need a tile each)");
                // One flaw per pickup is enough: five on one spot yield four flaws, not one for
                // each of the ten pairs.
                break;
            }
        }
}

// The comma-separated toolkit names; unknown and repeated names are left out.
std::vector<ToolkitType> ReadToolkits(const std::string& text, BoardProblems& problems) {
    std::vector<ToolkitType> toolkits;
    std::string name;
    // Handles the name gathered so far and empties it for the next one. Blank pieces are dropped
    // without a report, so an empty property or a trailing comma gives no flaw.
    auto take = [&] {
        const auto first = name.find_first_not_of(" \t");
        const auto last = name.find_last_not_of(" \t");
        const std::string trimmed =
            first == std::string::npos ? "" : name.substr(first, last - first + 1);
        name.clear();
        if (trimmed.empty()) return;
        const std::optional<ToolkitType> type = ParseToolkitType(trimmed);
        if (!type) {
            std::string known;
            for (ToolkitType each : AllToolkitTypes())
                known += (known.empty() ? "" : ", ") + NameOf(each);
            // A flaw and not an error, so the board still loads with the toolkits that were
            // understood.
            problems.Flaw(0, "unknown toolkit " + Quoted(trimmed) + " in " +
                                 BoardFile::kToolkitsProperty + " (the toolkits are " + known +
                                 ")");
        } else if (std::find(toolkits.begin(), toolkits.end(), *type) != toolkits.end()) {
            problems.Flaw(0, "toolkit " + Quoted(trimmed) + " is listed twice in " +
                                 BoardFile::kToolkitsProperty);
        } else {
            toolkits.push_back(*type);
        }
    };
    // With two known names A and B, the text "A, B,,A" becomes A and B: the space is trimmed, the
    // empty piece is skipped, and the second A is reported and left out.
    for (char c : text) {
        if (c == ',')
            take();
        else
            name += c;
    }
    // The last name has no comma after it, so it is still waiting to be taken.
    take();
    return toolkits;
}

// Reads only checked values, so each number is within the range MapProperties gives or is its
// default. That is why the casts to int lose nothing: the format ends at 1e9 and the sections at
// 16.
BoardSettings CheckSettings(const TiledMap& map, BoardProblems& problems) {
    const BoardValues values =
        CheckProperties(map.properties, BoardFile::MapProperties(), 0, problems);
    BoardSettings settings;
    settings.format = static_cast<int>(values.Int(BoardFile::kFormatProperty));
    settings.sections = static_cast<int>(values.Int(BoardFile::kSectionsProperty));
    settings.cameraSize = static_cast<float>(values.Float(BoardFile::kCameraSizeProperty));
    settings.toolkits = ReadToolkits(values.String(BoardFile::kToolkitsProperty), problems);
    // A missing or refused version reads as the default, this game's own,
    // and is reported by the property check.
    if (settings.format != BoardFile::kFormatVersion)
        problems.Error(0, "format version " + std::to_string(settings.format) +
                              " is not supported (this game reads version " +
                              std::to_string(BoardFile::kFormatVersion) + ")");
    return settings;
}

// Class, shape, rotation, properties and place of one object; null when
// its class is unknown.
const ElementClass* CheckObject(const TiledObject& object, const BoardFrame& frame,
                                const BoardElementRegistry& registry, BoardProblems& problems,
                                BoardValues& values) {
    // The class comes first because the allowed shapes, the rotation rule and the property schema
    // all depend on it. Past the two early returns the checks only add problems, and the class is
    // returned even for an object with errors, so the later passes still cover it.
    if (object.className.empty()) {
        problems.Error(object.id, "has no class (set its class to a board class such as Food)");
        return nullptr;
    }
    const ElementClass* elementClass = registry.Find(object.className);
    if (!elementClass) {
        problems.Error(object.id, "unknown class " + Quoted(object.className));
        return nullptr;
    }
    const auto& shapes = elementClass->shapes;
    if (std::find(shapes.begin(), shapes.end(), object.shape) == shapes.end())
        problems.Error(object.id, "a " + elementClass->name + " cannot be a " +
                                      TiledShapeName(object.shape) + " (use: " + ShapeList(shapes) +
                                      ")");
    // A point takes the class's default size; the other shapes keep their own.
    const bool sized = object.shape == TiledShape::Rectangle ||
                       object.shape == TiledShape::Ellipse || object.shape == TiledShape::Tile;
    // One side of zero is enough: a rectangle of 60 x 0 px is refused.
    if (sized && (object.width == 0 || object.height == 0))
        problems.Error(object.id, "has no size (give it a width and a height, or make it a point)");
    if (!elementClass->rotatable && object.rotation != 0)
        problems.Error(object.id, "a " + elementClass->name +
                                      " must not be rotated in Tiled (its direction turns it)");
    // Runs even when the shape or rotation was refused, so mistakes in the properties show up in
    // the same load.
    values = CheckProperties(object.properties, elementClass->properties, object.id, problems);
    double x = 0;
    double y = 0;
    // Only the centre is tested, so a shape may stick out over the map's edge. A centre off the
    // map is a flaw, which does not stop the board from loading.
    BoardFrame::CentrePixels(object, x, y);
    if (!frame.Contains(x, y)) problems.Flaw(object.id, "lies outside the map");
    return elementClass;
}

// Runs once all objects have been checked. The entries include hidden objects, and targets are
// looked up in the whole map, so a reference to a hidden object passes here although BuiltElements
// gives null for it; a linker has to expect that.
void CheckReferences(const std::vector<CheckedObject>& checked, const TiledMap& map,
                     const BoardElementRegistry& registry, BoardProblems& problems) {
    for (const CheckedObject& entry : checked) {
        for (const PropertySpec& declared : entry.elementClass->properties) {
            if (declared.kind != PropertyKind::Object) continue;
            const int target = entry.values.Object(declared.name);
            const std::string label = "property " + Quoted(declared.name);
            if (target == 0) {
                // Zero means no object. A required property that is absent was already reported by
                // CheckProperties, so only one that is present is reported here.
                if (declared.required && entry.object->FindProperty(declared.name))
                    problems.Error(entry.object->id, label + " must refer to an object");
                continue;
            }
            const TiledObject* referenced = map.FindObject(target);
            if (!referenced) {
                problems.Error(entry.object->id, label + " refers to object " +
                                                     std::to_string(target) +
                                                     ", which is not on the board");
            } else if (target == entry.object->id) {
                problems.Error(entry.object->id, label + " refers to the object itself");
            } else if (!declared.targetClass.empty() && registry.Find(referenced->className) !=
                                                            registry.Find(declared.targetClass)) {
                // The classes found in the registry were compared, not the names, so a target
                // placed under an alias of the wanted class is accepted.
                problems.Error(entry.object->id,
                               label + " refers to object " + std::to_string(target) + ", a " +
                                   (referenced->className.empty() ? "object without class"
                                                                  : referenced->className) +
                                   ", not a " + declared.targetClass);
            }
        }
    }
}

// Walks the registry and not the counts, because a class without objects has no entry in counts
// and its absence would go unnoticed. The names agree because Check counts under the registered
// class name, not under the alias an object may use.
void CheckCounts(const std::map<std::string, int>& counts, const BoardElementRegistry& registry,
                 BoardProblems& problems) {
    for (const ElementClass& elementClass : registry.classes()) {
        const auto found = counts.find(elementClass.name);
        const int count = found == counts.end() ? 0 : found->second;
        // With a minCount of 2, no object gives the "has no" wording and one object gives "fewer
        // than 2".
        if (count < elementClass.minCount)
            problems.Flaw(0, count == 0 ? "the board has no " + elementClass.name
                                        : "the board has " + std::to_string(count) + " " +
                                              elementClass.name + " objects, fewer than " +
                                              std::to_string(elementClass.minCount));
        // The sign test keeps a maxCount of -1 from acting as a limit that every count exceeds.
        if (elementClass.maxCount >= 0 && count > elementClass.maxCount)
            problems.Flaw(0, "the board has " + std::to_string(count) + " " + elementClass.name +
                                 " objects, more than the " +
                                 std::to_string(elementClass.maxCount) + " a level uses");
    }
}

}  // namespace

const std::vector<PropertySpec>& BoardFile::MapProperties() {
    // Built on the first call and then kept, so callers may hold on to the reference.
    static const std::vector<PropertySpec> kProperties = [] {
        // Integer has no argument for required, so the flag is set before the spec joins the list.
        // The wide range lets a version such as 2 through the property check, so that
        // CheckSettings can refuse it with its own message.
        PropertySpec format =
            PropertySpec::Integer(kFormatProperty, kFormatVersion, 0, 1e9,
                                  "the board format version; this game reads version 1");
        format.required = true;
        return std::vector<PropertySpec>{
            format,
            PropertySpec::Integer(kSectionsProperty, 1, 1, 16,
                                  "screen sections side by side (9 x 16 tiles each)"),
            PropertySpec::Real(kCameraSizeProperty, BoardScale::kDefaultCameraSize, 0.5, 20,
                               "the camera's orthographic size: half the view's height in "
                               "world units"),
            PropertySpec::Text(kToolkitsProperty, "",
                               "the toolkits the in-level menu offers, comma-separated "
                               "ToolkitType names in display order"),
        };
    }();
    return kProperties;
}

// Takes the map by value because a board that passes keeps it. The elements hold the class
// pointers that the registry returned, so the registry must outlive the board.
BoardLoadResult BoardFile::Check(TiledMap map, const std::string& file,
                                 const BoardElementRegistry& registry) {
    BoardProblems problems(file);
    CheckTiles(map, problems);
    Board board;
    board.settings = CheckSettings(map, problems);

    const BoardFrame frame(map.pixelWidth(), map.pixelHeight());
    std::vector<CheckedObject> checked;
    std::map<std::string, int> counts;
    for (const TiledObject& object : map.objects) {
        BoardValues values;
        const ElementClass* elementClass = CheckObject(object, frame, registry, problems, values);
        if (!elementClass) continue;
        // Recorded before hidden objects are skipped, so their references are checked too. The
        // values are copied here because the element below takes the originals.
        checked.push_back({&object, elementClass, values});
        // Either flag hides an object: it has been checked and can be the target of a reference,
        // but it is neither counted nor built.
        if (!object.visible || !object.layerVisible) continue;
        ++counts[elementClass->name];
        board.elements.push_back({object, elementClass, frame.Place(object), std::move(values),
                                  object.name.empty() ? elementClass->name : object.name});
    }
    // The entries point into map.objects, so this pass has to come before the map is moved into
    // the board.
    CheckReferences(checked, map, registry, problems);
    CheckCounts(counts, registry, problems);
    CheckPickupSpacing(board.elements, problems);
    // The check is optional, and calling an empty std::function throws. It runs even after
    // blocking errors, so it must cope with elements whose refused properties hold defaults.
    for (const ElementClass& elementClass : registry.classes())
        if (elementClass.checkBoard) elementClass.checkBoard(board.elements, problems);

    BoardLoadResult result;
    // Copied out whether or not the board is kept: a board with flaws comes with both, and valid()
    // is then false.
    result.problems = problems.all();
    if (!problems.HasBlocking()) {
        board.file = file;
        board.map = std::move(map);
        result.board = std::move(board);
    }
    return result;
}

// When no map can be read, the reader's errors are the whole result and Check does not run.
// Otherwise file is the name that the problems and the board carry.
BoardLoadResult BoardFile::Parse(std::string_view text, const std::string& file,
                                 const BoardElementRegistry& registry) {
    TiledMapResult read = TiledMapReader::Parse(text, file);
    if (!read.map) return {std::nullopt, std::move(read.errors)};
    return Check(std::move(*read.map), file, registry);
}

// Takes the same way as Parse, with the path's text as the name in the problems found by Check.
BoardLoadResult BoardFile::Load(const std::filesystem::path& path,
                                const BoardElementRegistry& registry) {
    TiledMapResult read = TiledMapReader::Load(path);
    if (!read.map) return {std::nullopt, std::move(read.errors)};
    return Check(std::move(*read.map), path.string(), registry);
}

}  // namespace taptail
