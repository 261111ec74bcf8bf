/*
 * Follows monsters from board text to the running scene. The first test writes one monster of each
 * kind into a minimal board, parses it, builds the level and then finds each monster by its tag to
 * compare its fields with the written properties. The second adds one faulty monster at a time and
 * expects parsing to report the board as invalid. Both start from the same minimal board, so a
 * difference in the outcome comes from the monster added.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/clock/LocalClock.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/board/BoardFile.h"
#include "game/board/BoardsMapWriter.h"
#include "game/board/LevelScene.h"
#include "game/board/MonsterCircleController.h"
#include "game/board/MonsterController.h"
#include "game/board/MonsterFishController.h"
#include "game/board/MonsterRectController.h"
#include "tests/game/board/MonsterTestSupport.h"

namespace taptail::boardtest {
namespace {

using P = testing::BoardsMapWriter;
using engine::Vec3;

// A polyline object from its first point, in pixels, through the others
// (relative to the first).
P::json Polyline(const std::string& className, double x, double y, P::json points,
                 P::json properties = P::json::array()) {
    // The object has no size of its own; its shape is in the point list, whose first entry is
    // normally {0, 0}, the object's own position.
    return {{"name", ""},
            {"type", className},
            {"x", x},
            {"y", y},
            {"width", 0},
            {"height", 0},
            {"rotation", 0},
            {"visible", true},
            {"polyline", std::move(points)},
            {"properties", std::move(properties)}};
}

P::json Points(std::initializer_list<std::pair<double, double>> points) {
    // Starting from an explicit array keeps the result a list even when no points are given.
    P::json list = P::json::array();
    for (const auto& [x, y] : points) list.push_back({{"x", x}, {"y", y}});
    return list;
}

class MonsterBoardTest : public MonsterTest {};

TEST_F(MonsterBoardTest, BoardsMakeEveryMonsterWithItsValuesOnTheMonsterClock) {
    P writer = testing::MinimalBoard();
    writer.Tile(
        "Monster", 1, 5,
        {P::Property("direction", "string", "Right"), P::Property("patrolRange", "float", 0.9),
         P::Property("timeToMove", "float", 1.5)});
    // This orbit is placed under the class name MonsterCircleController and is still found below
    // by MonsterCircleTag.
    writer.Tile("MonsterCircleController", 7, 5,
                {P::Property("direction", "string", "Down"), P::Property("radius", "float", 0.6)});
    // The last point repeats the first, drawing a closed line: right by 60 pixels, down by 60 and
    // back to the start.
    writer.Add(Polyline("MonsterPath", 45, 45, Points({{0, 0}, {60, 0}, {60, 60}, {0, 0}}),
                        {P::Property("timeRestPerPath", "float", 0.5)}));
    writer.Add(Polyline("MonsterFish", 225, 405, Points({{0, 0}, {0, -60}})));
    const BoardLoadResult result = BoardFile::Parse(writer.Text(), "monsters.tmj");
    // This has to stop the test, since the board is dereferenced next. The message guards against
    // an empty problem list before it reads the first entry.
    ASSERT_TRUE(result.valid()) << (result.problems.empty() ? "" : result.problems[0].ToString());
    LevelScene::Build(engine_, *result.board);
    engine_.Tick(kFrame);

    const engine::Scene& scene = engine_.scene();
    for (const std::string* tag : {&Settings::MonsterTag, &Settings::MonsterCircleTag,
                                   &Settings::MonsterPathTag, &Settings::MonsterFishTag}) {
        SCOPED_TRACE(*tag);
        const auto tagged = scene.FindGameObjectsWithTag(*tag);
        // Exactly one object per tag also rules out a monster being built twice.
        ASSERT_EQ(tagged.size(), 1u);
        const auto* clock = tagged[0]->GetComponent<engine::LocalClock>();
        ASSERT_NE(clock, nullptr);
        // Freezing and slowing work through this clock, so a monster tied to another one would
        // keep moving through a freeze.
        EXPECT_EQ(clock->globalClockKey(), GameClocks::Monster);
        const auto* body = tagged[0]->GetComponent<engine::Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        // A kinematic body goes where its controller puts it and is not pushed about by forces.
        EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Kinematic);
    }
    const auto* patrol = scene.FindWithTag(Settings::MonsterTag)->GetComponent<MonsterController>();
    EXPECT_EQ(patrol->direction, MonsterController::PatrolDirection::Right);
    EXPECT_FLOAT_EQ(patrol->patrolRange, 0.9f);
    EXPECT_FLOAT_EQ(patrol->timeToMove, 1.5f);
    const auto* orbit =
        scene.FindWithTag(Settings::MonsterCircleTag)->GetComponent<MonsterCircleController>();
    EXPECT_EQ(orbit->direction, MonsterCircleController::PatrolDirection::Down);
    EXPECT_FLOAT_EQ(orbit->radius, 0.6f);
    // The board gives no speed, so this is the value an orbit has by itself; the minus sign makes
    // it clockwise.
    EXPECT_FLOAT_EQ(orbit->degreesPerSecond, -65);

    const auto* path =
        scene.FindWithTag(Settings::MonsterPathTag)->GetComponent<MonsterRectController>();
    // Here 100 pixels make one unit, and pixel y grows downward while board y grows upward. Pixel
    // (45, 45) becomes x = 0.45 - 1.35 = -0.9 and y = 2.4 - 0.45 = 1.95.
    ExpectNear(path->originalPos, {-0.9f, 1.95f}, kTolerance, "the line's first point");
    // A course returns to its start by itself, so keeping the closing point would add a leg of no
    // length.
    ASSERT_EQ(path->listPath.size(), 2u) << "the point drawn back on the start only closes it";
    ExpectNear(path->listPath[0], {-0.3f, 1.95f}, kTolerance);
    ExpectNear(path->listPath[1], {-0.3f, 1.35f}, kTolerance);
    EXPECT_FLOAT_EQ(path->timeRestPerPath, 0.5f);
    // The board leaves this property out, so 2 is what a path monster has without it.
    EXPECT_FLOAT_EQ(path->timeToMove, 2);
    const auto* fish =
        scene.FindWithTag(Settings::MonsterFishTag)->GetComponent<MonsterFishController>();
    // The line's first point is where the fish stands, which leaves one waypoint. It lies at pixel
    // y 405 - 60 = 345, so at 2.4 - 3.45 = -1.05.
    ASSERT_EQ(fish->listPath.size(), 1u);
    ExpectNear(fish->listPath[0], {0.9f, -1.05f}, kTolerance);
}

// Only the refusal is checked, not its message. The lambdas capture nothing, which lets them
// convert to the plain function pointer in Case.
TEST_F(MonsterBoardTest, ValidateRefusesMonstersItCouldNotRun) {
    struct Case {
        const char* what;
        void (*add)(P&);
    };
    const Case cases[] = {
        {"a patrol without its side", [](P& w) { w.Tile("Monster", 1, 5); }},
        {"a patrol of no length",
         [](P& w) {
             // The direction is given here so that the zero range is the fault under test. A
             // patrol built with such a range would stand still.
             w.Tile("Monster", 1, 5,
                    {P::Property("direction", "string", "Left"),
                     P::Property("patrolRange", "float", 0)});
         }},
        {"a leg of no time",
         [](P& w) {
             w.Add(Polyline("MonsterPath", 45, 45, Points({{0, 0}, {60, 0}}),
                            {P::Property("timeToMove", "float", 0)}));
         }},
        {"a course that is not a line", [](P& w) { w.Tile("MonsterFish", 1, 5); }},
        {"an orbit with a side no one knows",
         [](P& w) { w.Tile("MonsterCircle", 1, 5, {P::Property("direction", "string", "Up")}); }},
    };
    for (const Case& c : cases) {
        // A fresh board for each case keeps one fault from hiding behind the one before it.
        P writer = testing::MinimalBoard();
        c.add(writer);
        EXPECT_FALSE(BoardFile::Parse(writer.Text(), "monsters.tmj").valid()) << c.what;
    }
}

}  // namespace
}  // namespace taptail::boardtest
