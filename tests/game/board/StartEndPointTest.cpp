/*
 * Checks both ends of a level: how the start point lines the snake up and closes its hole behind
 * it, and when the end point accepts the head. AddStartPoint places the snake at once, without a
 * frame, so a test can compare positions directly or go on to start the run. The outcome is read
 * from the shared state: isCantMove for a stopped snake, life for a lost life and isMapCompleted
 * for a finished board. The entry cases run one body with different directions and star counts.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/board/EndPointController.h"
#include "game/board/StartPointController.h"
#include "tests/game/board/BoardTestSupport.h"

namespace taptail::boardtest {
namespace {

using engine::Vec3;
using StartDirection = StartPointController::StartPointDirection;
using EndDirection = EndPointController::EndPointDirection;

class BoardStartEndTest : public BoardTest {
  protected:
    // A start point with its cover and a trigger the placed head starts in.
    StartPointController& AddStartPoint(engine::Vec2 at, StartDirection direction) {
        engine::GameObject& object = Place("StartPoint", at, 0.9f, Settings::StartPointTag);
        // The cover starts hidden, meaning an open hole; the tests take its activation as the hole
        // closing.
        cover_ = &engine_.scene().CreateObject(Settings::StartPointCover, &object);
        cover_->SetActive(false);
        auto& start = object.AddComponent<StartPointController>();
        start.direction = direction;
        // The direction has to be set before these calls, because it decides where the pieces go.
        // Calling them here lines the snake up before any frame runs.
        start.FindSnakeElement();
        start.ReturnPosition();
        return start;
    }

    EndPointController& AddEndPoint(engine::Vec2 at, EndDirection direction) {
        auto& end = PlaceElement<EndPointController>(at, Settings::EndPointTag);
        end.direction = direction;
        return end;
    }

    // The name must exist in the scene, since the result of the search is used unchecked.
    Vec3 PositionOf(const std::string& name) {
        return engine_.scene().Find(name)->transform().position();
    }

    // Belongs to the scene and refers to the cover of the start point added last.
    engine::GameObject* cover_ = nullptr;
};

// Compares x and y only; a difference in z goes unnoticed.
void ExpectAt(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

TEST_F(BoardStartEndTest, TheStartPointLinesTheSnakeUpInFrontOfItsCentre) {
    struct Case {
        StartDirection direction;
        float rotation;
        Vec3 forward;  // one spacing along the exit
    };
    // Rotation 0 faces up and grows anticlockwise, so right is 270. For Right with the centre at
    // (1, 2), the head stands at (1.3, 2), the middle at (1, 2) and the last segment at (0.7, 2).
    const Case cases[] = {
        {StartDirection::Right, 270, {0.3f, 0}},
        {StartDirection::Left, 90, {-0.3f, 0}},
        {StartDirection::Top, 0, {0, 0.3f}},
        {StartDirection::Down, 180, {0, -0.3f}},
    };
    const Vec3 centre{1, 2, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        AddStartPoint(centre.xy(), c.direction);
        ExpectAt(PositionOf(Settings::SnakeHead), centre + c.forward, "head");
        ExpectAt(PositionOf(Settings::SnakeMidSegment), centre, "mid");
        ExpectAt(PositionOf(Settings::SnakeLastSegment), centre - c.forward, "last");
        for (const std::string* name :
             {&Settings::SnakeHead, &Settings::SnakeMidSegment, &Settings::SnakeLastSegment})
            EXPECT_NEAR(
                engine::NormalizeDegrees(engine_.scene().Find(*name)->transform().rotationZ()),
                c.rotation, kTolerance)
                << *name;
    }
}

TEST_F(BoardStartEndTest, TheHoleClosesHalfASecondAfterTheHeadLeftAndTheBodyPassesFreely) {
    AddStartPoint({0, 0}, StartDirection::Top);
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return common().isSnakeGoOut; }));
    const double left = engine_.time().time;
    RunUntil([&] { return cover_->activeSelf(); });
    // Both moments are seen only at frame boundaries, hence the slack of two frames.
    EXPECT_NEAR(engine_.time().time - left, Settings::SnakeGoOutTime, 2 * kFrame);

    // Both segments leave through the closed hole: nothing happens.
    RunSeconds(5);
    // 0.45 is half the hole's 0.9 side, and the extra 0.15 puts the last segment clearly beyond
    // its edge. Without this check the quiet run could mean that the body never left.
    EXPECT_GT(PositionOf(Settings::SnakeLastSegment).y, 0.45f + 0.15f);
    EXPECT_FALSE(common().isCantMove);
    EXPECT_EQ(common().life, 0);
}

TEST_F(BoardStartEndTest, TheHeadComingBackIntoTheHoleCostsALife) {
    AddStartPoint({0, 0}, StartDirection::Top);
    StartRun();
    RunSeconds(4);
    ASSERT_TRUE(common().isSnakeGoOut);
    // Puts the head back on the hole's centre long after the cover has closed. The body crossed
    // the same closed hole freely, so the penalty is for the head alone.
    head().transform().SetPosition({0, 0, 0});
    RunSeconds(0.1);
    EXPECT_TRUE(common().isCantMove);
    EXPECT_EQ(common().life, 1);
}

TEST_F(BoardStartEndTest, AResetSoonAfterTheHeadLeftKeepsTheHoleOpen) {
    AddStartPoint({0, 0}, StartDirection::Top);
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return common().isSnakeGoOut; }));
    // Cleared within the half-second delay, while the closing is still pending. The full second
    // that follows runs past the time at which the cover would have appeared.
    common().isSnakeGoOut = false;  // as the board reset does
    RunSeconds(1);
    EXPECT_FALSE(cover_->activeSelf());
}

struct EntryCase {
    const char* name;
    StartDirection run;  // the way the snake leaves the start point
    engine::Vec2 end;    // an end point opening to the left
    int stars;
    bool completes;
    const char* facingLine;  // logged for a wrong direction; null: none
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of EntryCase. It
// makes a failing case show its name instead of raw bytes.
void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << c.name;
}

class BoardEndPointEntryTest : public BoardStartEndTest,
                               public ::testing::WithParamInterface<EntryCase> {};

TEST_P(BoardEndPointEntryTest, TakesTheHeadOnlyWithAStarAndFromItsOpenSide) {
    const EntryCase& c = GetParam();
    engine::LogCapture log;
    AddStartPoint({0, 0}, c.run);
    auto& end = AddEndPoint(c.end, EndDirection::Left);
    common().star = c.stars;
    StartRun();
    // An accepted head and a rejected one both stop the snake, so this wait ends in every case and
    // the checks below tell the two apart.
    ASSERT_TRUE(RunUntil([&] { return common().isCantMove; }));
    EXPECT_EQ(common().isMapCompleted, c.completes);
    // Depends on the direction alone: the case without a star faces the right way too, yet costs a
    // life.
    EXPECT_EQ(end.isSnakeRightDirection, c.run == StartDirection::Right);
    EXPECT_EQ(common().life, c.completes ? 0 : 1);
    EXPECT_EQ(log.Contains("Wrong Direction"), c.facingLine != nullptr);
    if (c.facingLine) {
        EXPECT_TRUE(log.Contains(c.facingLine)) << c.facingLine;
    }
    // The snake stands where it touched.
    const Vec3 stopped = head().transform().position();
    RunSeconds(0.5);
    EXPECT_EQ(head().transform().position(), stopped);
}

// An opening on the left is entered by a snake moving right, so only that run can complete the
// board, and only with a star. The first and last cases differ in nothing but the star. The logged
// number is the head's rotation: 0 for up, 90 for left. The names become part of the test names,
// so they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Entries, BoardEndPointEntryTest,
    ::testing::Values(
        EntryCase{"FacingRightIntoALeftOpening", StartDirection::Right, {1, 0}, 1, true, nullptr},
        EntryCase{"FacingUp", StartDirection::Top, {0, 1}, 1, false, "Direction:0"},
        EntryCase{"FacingLeft", StartDirection::Left, {-1, 0}, 1, false, "Direction:90"},
        EntryCase{"ClosedFacingTheRightWay", StartDirection::Right, {1, 0}, 0, false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardStartEndTest, TheTriggerNarrowsOnceAStarIsHeld) {
    auto& end = AddEndPoint({2, 2}, EndDirection::Left);
    auto& trigger = *end.gameObject().GetComponent<engine::BoxCollider2D>();
    // No run is started and the end stands off at (2, 2), so the star count is the only thing that
    // changes between the two readings.
    RunSeconds(kFrame);
    EXPECT_EQ(trigger.size(), EndPointController::kClosedSize);
    EXPECT_EQ(trigger.offset(), EndPointController::kClosedOffset);
    common().star = 1;
    RunSeconds(kFrame);
    EXPECT_EQ(trigger.size(), EndPointController::kOpenSize);
    EXPECT_EQ(trigger.offset(), EndPointController::kOpenOffset);
}

}  // namespace
}  // namespace taptail::boardtest
