/*
 * Finds a label by its object's name, the way game code would reach it, and checks its starting
 * text and colour and what is read back after writing both.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace {

TEST(ComponentsText, LabelFoundByNameShowsWhatIsWritten) {
    engine::Engine e;
    auto& canvas = e.scene().CreateObject("Canvas");
    e.scene().CreateObject("ScoreValue", &canvas).AddComponent<engine::Text>();
    auto* label = e.scene().Find("ScoreValue")->GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(label->color, engine::Color::White());
    label->SetText(std::to_string(12500));
    label->color = {1, 0.8f, 0, 1};
    EXPECT_EQ(label->text(), "12500");
    // Exact equality holds because the same float literal is stored and read back without
    // arithmetic.
    EXPECT_EQ(label->color.g, 0.8f);
}

}  // namespace
