/*
 * Checks that Find returns the very object CreateObject made under that name.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

TEST(Scene, Smoke) {
    engine::Engine e;
    auto& o = e.scene().CreateObject("a");
    EXPECT_EQ(e.scene().Find("a"), &o);
}
