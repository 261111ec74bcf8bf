/*
 * Checks how a renderer's display name is cut from its sprite path, and which conditions must hold
 * together for it to count as visible. Each test drives one renderer in its own engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace {

using engine::SpriteRenderer;

// The name is what follows the last slash, so "dau" comes back whole and "Snake/" gives an empty
// name.
TEST(ComponentsSpriteRenderer, SpriteNameDropsTheSheetFolders) {
    engine::Engine e;
    auto& r = e.scene().CreateObject("Head").AddComponent<SpriteRenderer>();
    const struct {
        const char* path;
        const char* name;
    } cases[] = {{"Snake/Skin0/dau", "dau"}, {"dau", "dau"}, {"Snake/", ""}, {"", ""}};
    for (const auto& c : cases) {
        r.sprite = c.path;
        EXPECT_EQ(r.spriteName(), c.name) << c.path;
    }
}

TEST(ComponentsSpriteRenderer, VisibleOnlyWithASpriteColourAndLiveObject) {
    engine::Engine e;
    auto& r = e.scene().CreateObject("Food").AddComponent<SpriteRenderer>();
    EXPECT_EQ(r.sortingLayerName, "Default");
    EXPECT_FALSE(r.isVisible());  // no sprite yet
    r.sprite = "Board/food";
    EXPECT_TRUE(r.isVisible());
    r.color.a = 0;
    EXPECT_FALSE(r.isVisible());
    // Each condition is restored before the next one is broken, so a failure points to a single
    // cause.
    r.color.a = 1;
    r.enabled = false;
    EXPECT_FALSE(r.isVisible());
    r.enabled = true;
    r.gameObject().SetActive(false);
    EXPECT_FALSE(r.isVisible());
}

}  // namespace
