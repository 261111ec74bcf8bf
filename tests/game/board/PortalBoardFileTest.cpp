#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "game/board/BoardFile.h"
#include "game/board/BoardsMapWriter.h"
#include "game/board/GateCornerController.h"
#include "game/board/GateCornerRemoteController.h"
#include "game/board/LevelScene.h"
#include "game/board/TeleportController.h"
#include "game/board/WallController.h"
#include "game/core/Settings.h"
#include "game/progress/DataDirectory.h"
#include "game/progress/UserData.h"
#include "game/util/ObjectPool.h"

namespace taptail {
namespace {

using testing::BoardsMapWriter;
using testing::MinimalBoard;
using json = BoardsMapWriter::json;

json Props(std::initializer_list<json> properties) {
    json list = json::array();
    for (const json& property : properties) list.push_back(property);
    return list;
}
json Str(const std::string& name, const std::string& value) {
    return BoardsMapWriter::Property(name, "string", value);
}
json Int(const std::string& name, int value) {
    return BoardsMapWriter::Property(name, "int", value);
}

// A point object on the centre of a tile.
int Point(BoardsMapWriter& writer, const std::string& className, int col, int row,
          json properties) {
    return writer.Add({{"name", ""},
                       {"type", className},
                       {"x", col * 30 + 15},
                       {"y", row * 30 + 15},
                       {"width", 0},
                       {"height", 0},
                       {"rotation", 0},
                       {"point", true},
                       {"visible", true},
                       {"properties", std::move(properties)}});
}

bool HasProblem(const BoardLoadResult& result, int objectId, const std::string& words) {
    return std::any_of(result.problems.begin(), result.problems.end(), [&](const auto& p) {
        return p.objectId == objectId && p.reason.find(words) != std::string::npos;
    });
}

class PortalBoardFileTest : public ::testing::Test {
  protected:
    PortalBoardFileTest() {
        DataDirectory::Set(::testing::TempDir());
        UserData::ForgetInstanceForTests();
    }
    ~PortalBoardFileTest() override {
        UserData::ForgetInstanceForTests();
        DataDirectory::UseDefault();
    }

    // A board with a teleport pair, a gate and its switch.
    BoardsMapWriter PortalBoard() {
        BoardsMapWriter writer = MinimalBoard();
        writer.Tile("TeleportA", 1, 10, Props({Int("group", 4), Str("direction", "Top")}));
        writer.Tile("TeleportB", 7, 10, Props({Int("group", 4), Str("direction", "Left")}));
        gate_ = Point(writer, "GateCorner", 2, 5,
                      Props({Str("rotateAmount", "180"), Str("rotateDirection", "Right")}));
        switch_ = writer.Tile("GateSwitch", 2, 8,
                              Props({BoardsMapWriter::Property("gate", "object", gate_)}));
        return writer;
    }

    int gate_ = 0;
    int switch_ = 0;
    engine::Engine engine_;
};

TEST_F(PortalBoardFileTest, TeleportsGatesAndSwitchesLoadWithTheirValues) {
    const BoardLoadResult result = BoardFile::Parse(PortalBoard().Text(), "portal.tmj");
    ASSERT_TRUE(result.valid()) << (result.problems.empty() ? "" : result.problems[0].ToString());
    LevelScene::Build(engine_, *result.board);
    engine_.Tick(1.0 / 60);
    engine::Scene& scene = engine_.scene();

    auto* a = scene.FindWithTag(Settings::TeleportA)->GetComponent<TeleportController>();
    auto* b = scene.FindWithTag(Settings::TeleportB)->GetComponent<TeleportController>();
    EXPECT_EQ(a->teleportGroup, 4);
    EXPECT_EQ(b->direction, TeleportController::TeleportDirection::Left);
    EXPECT_EQ(a->destination, &b->gameObject()) << "paired by group";
    ASSERT_TRUE(a->teleportEffect);
    EXPECT_FALSE(a->teleportEffect->GetComponent<engine::ParticleSystem>()->emissionEnabled());
    ASSERT_EQ(a->teleportEffect->children().size(), 1u);

    engine::GameObject* gateObject = scene.FindWithTag(Settings::GateCornerTag);
    auto* gate = gateObject->GetComponent<GateCornerController>();
    EXPECT_EQ(gate->rotateAmount, GateCornerController::GateRotate::_180);
    EXPECT_EQ(gate->rotateDirection, GateCornerController::RotateDirection::Right);
    EXPECT_EQ(gateObject->GetComponentsInChildren<WallController>().size(), 2u) << "two arms";

    auto* remote = scene.FindWithTag(Settings::GateCornerRemoteTag)
                       ->GetComponent<GateCornerRemoteController>();
    EXPECT_EQ(remote->gateCorner, gate);
    EXPECT_TRUE(remote->remoteEffect.valid());
    EXPECT_NE(ObjectPool::instance()->GetObjectForType(GateCornerRemoteController::RemoteEffectPool,
                                                       true, ObjectPool::NoReturn),
              nullptr);
}

TEST_F(PortalBoardFileTest, BadPortalValuesNameTheObject) {
    struct Case {
        const char* name;
        void (*spoil)(BoardsMapWriter&, int gate);
        const char* words;
    };
    const Case cases[] = {
        {"switch without gate", [](BoardsMapWriter& w, int) { w.Tile("GateCornerRemote", 5, 5); },
         "gate"},
        {"switch on a teleport",
         [](BoardsMapWriter& w, int) {
             const int end =
                 w.Tile("TeleportA", 5, 6, Props({Int("group", 9), Str("direction", "Top")}));
             w.Tile("GateCornerRemote", 5, 5,
                    Props({BoardsMapWriter::Property("gate", "object", end)}));
         },
         "GateCorner"},
        {"teleport without direction",
         [](BoardsMapWriter& w, int) { w.Tile("TeleportB", 5, 5, Props({Int("group", 1)})); },
         "direction"},
        {"gate turning 45",
         [](BoardsMapWriter& w, int) {
             Point(w, "GateCorner", 5, 5, Props({Str("rotateAmount", "45")}));
         },
         "rotateAmount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardsMapWriter writer = PortalBoard();
        c.spoil(writer, gate_);
        const int spoilt = writer.Last()["id"].get<int>();
        const BoardLoadResult result = BoardFile::Parse(writer.Text(), "portal.tmj");
        EXPECT_FALSE(result.valid());
        EXPECT_TRUE(HasProblem(result, spoilt, c.words));
    }
}

}  // namespace
}  // namespace taptail
