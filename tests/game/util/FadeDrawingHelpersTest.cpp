/*
 * Checks the small stateless helpers that the drawing code shares: corner offsets for pivots and
 * text anchors, texture coordinates for a nine-cell frame, sprite sizes, colour changes and
 * textures made in code. Most cases are plain input and output tables worked out by hand. Those
 * that need components build them in a local engine, and the screenshot case draws through a real
 * offscreen renderer and then tries one that cannot give a picture.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlOffscreenRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/util/GameSprites.h"
#include "game/util/ImageHelper.h"
#include "game/util/PivotHelper.h"
#include "game/util/SpriteHelper.h"
#include "game/util/SpriteRendererHelper.h"
#include "game/util/TextAnchorHelper.h"
#include "game/util/TextHelper.h"
#include "game/util/TextureHelper.h"

namespace taptail {
namespace {

TEST(FadeDrawingHelpers, PivotGivesTheLowerLeftCornerOfTheRectangle) {
    const struct {
        Pivot pivot;
        engine::Vec2 corner;
    } cases[] = {{Pivot::Center, {-2, -1}},     {Pivot::TopLeft, {0, -2}},
                 {Pivot::Top, {-2, -2}},        {Pivot::TopRight, {-4, -2}},
                 {Pivot::Left, {0, -1}},        {Pivot::Right, {-4, -1}},
                 {Pivot::BottomLeft, {0, 0}},   {Pivot::Bottom, {-2, 0}},
                 {Pivot::BottomRight, {-4, 0}}, {static_cast<Pivot>(42), {-2, -1}}};
    // The pivot is taken as the origin, so the corner is minus the pivot's place in the 4 x 2
    // rectangle: TopRight gives (-4, -2). A value outside the enum, such as 42, is treated as
    // Center.
    for (const auto& c : cases)
        EXPECT_EQ(PivotHelper::GetPosition(c.pivot, 4, 2), c.corner) << static_cast<int>(c.pivot);
}

TEST(FadeDrawingHelpers, TextAnchorGivesTheBlocksLowerLeftCornerAroundTheOffset) {
    const struct {
        TextAnchor anchor;
        engine::Vec3 corner;  // of a 4 x 2 block anchored at (10, 20)
    } cases[] = {{TextAnchor::UpperLeft, {10, 18}},   {TextAnchor::UpperCenter, {8, 18}},
                 {TextAnchor::UpperRight, {6, 18}},   {TextAnchor::MiddleLeft, {10, 19}},
                 {TextAnchor::MiddleCenter, {8, 19}}, {TextAnchor::MiddleRight, {6, 19}},
                 {TextAnchor::LowerLeft, {10, 20}},   {TextAnchor::LowerCenter, {8, 20}},
                 {TextAnchor::LowerRight, {6, 20}},   {static_cast<TextAnchor>(-1), {8, 19}}};
    // The corner is the offset less the anchor's place in the block. UpperRight gives 10 - 4 = 6
    // and 20 - 2 = 18, and an unknown anchor falls back to MiddleCenter.
    for (const auto& c : cases)
        EXPECT_EQ(TextAnchorHelper::GetPosition(c.anchor, 4, 2, 10, 20), c.corner)
            << static_cast<int>(c.anchor);
}

TEST(FadeDrawingHelpers, NineCellCoordinatesFollowRectBorderAndCrops) {
    // A 60 x 30 picture packed at (20, 10) of a 100 x 50 texture, trimmed by (2, 1).
    engine::Sprite sprite;
    sprite.textureSize = {100, 50};
    sprite.textureRect = {20, 10, 60, 30};
    sprite.textureRectOffset = {2, 1};
    // The order is left, bottom, right, top, as the expected values below show.
    sprite.border = {10, 5, 30, 15};
    NineCellUvs uvs;
    ASSERT_TRUE(SpriteHelper::GetNineCellUvs(sprite, {}, uvs));
    // The outer coordinates are the packed rectangle moved by the trim offset, over the texture
    // size: (20 + 2) / 100 = 0.22 and (20 + 60 + 2) / 100 = 0.82 across, (10 + 1) / 50 = 0.22 and
    // (10 + 30 + 1) / 50 = 0.82 upwards.
    EXPECT_FLOAT_EQ(uvs.uLeft, 0.22f);
    EXPECT_FLOAT_EQ(uvs.uRight, 0.82f);
    EXPECT_FLOAT_EQ(uvs.vBottom, 0.22f);
    EXPECT_FLOAT_EQ(uvs.vTop, 0.82f);
    // The inner coordinates are the borders over the whole texture: 10 / 100 = 0.1 and (100 - 30)
    // / 100 = 0.7 across, 5 / 50 = 0.1 and (50 - 15) / 50 = 0.7 upwards.
    EXPECT_FLOAT_EQ(uvs.uMid3, 0.1f);
    EXPECT_FLOAT_EQ(uvs.uMid4, 0.7f);
    EXPECT_FLOAT_EQ(uvs.vMid1, 0.1f);
    EXPECT_FLOAT_EQ(uvs.vMid2, 0.7f);

    // Crops are shares of the middle region; both sides use its full width.
    ASSERT_TRUE(SpriteHelper::GetNineCellUvs(sprite, {0.5f, 0.25f, -1, 0.5f}, uvs));
    // The middle region is 0.6 wide. The left crop of a half gives 0.1 + 0.3 = 0.4, and the right
    // crop of a quarter gives 0.7 - 0.15 = 0.55, not a quarter of what the left crop left over.
    EXPECT_FLOAT_EQ(uvs.uMid3, 0.4f);
    EXPECT_FLOAT_EQ(uvs.uMid4, 0.55f);
    EXPECT_FLOAT_EQ(uvs.vMid1, 0.1f);  // a negative margin cuts nothing
    EXPECT_FLOAT_EQ(uvs.vMid2, 0.4f);

    // A sprite without a picture makes the call return false and leaves the caller's coordinates
    // as they were.
    const NineCellUvs before = uvs;
    EXPECT_FALSE(SpriteHelper::GetNineCellUvs(engine::Sprite{}, {}, uvs));
    EXPECT_EQ(uvs.uMid3, before.uMid3);
}

TEST(FadeDrawingHelpers, ShippedSpritesGiveTheirSizesAndMissingOnesSaySoOnce) {
    engine::Engine engine;
    auto& renderer = engine.scene().CreateObject("digit").AddComponent<engine::SpriteRenderer>();
    renderer.sprite = "UI/Digits/0";
    EXPECT_FLOAT_EQ(SpriteRendererHelper::GetWidth(renderer), 0.4f);
    EXPECT_FLOAT_EQ(SpriteRendererHelper::GetHeight(renderer), 0.6f);
    EXPECT_FLOAT_EQ(SpriteRendererHelper::GetWidthInPixels(renderer), 40);
    EXPECT_FLOAT_EQ(SpriteRendererHelper::GetHeightInPixels(renderer), 60);

    const engine::Sprite& frame = GameSprites::Get("UI/TransitionFrame");
    EXPECT_GT(frame.border.left, 0);
    // The two side borders take up 68% of the width, which leaves 32% for the middle region.
    EXPECT_FLOAT_EQ(frame.border.left + frame.border.right + 0.32f * frame.textureSize.x,
                    frame.textureSize.x)
        << "the hole's circle fills the frame's middle region";

    // Width and height are both asked for the same missing name, yet a single line is logged, so
    // the failed lookup is remembered.
    engine::LogCapture log;
    renderer.sprite = "UI/NoSuchPicture";
    EXPECT_FLOAT_EQ(SpriteRendererHelper::GetWidth(renderer), 0);
    EXPECT_FLOAT_EQ(SpriteRendererHelper::GetHeight(renderer), 0);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(FadeDrawingHelpers, ColourChannelsChangeApartOnEveryKindOfPicture) {
    engine::Engine engine;
    engine::GameObject& object = engine.scene().CreateObject("pictures");
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    auto& image = object.AddComponent<engine::Image>();
    auto& text = object.AddComponent<engine::Text>();
    const engine::Color start{0.1f, 0.2f, 0.3f, 0.4f};
    sprite.color = image.color = text.color = start;

    SpriteRendererHelper::SetRGB(sprite, 1, 0.5f, 0);
    ImageHelper::SetRGB(image, 1, 0.5f, 0);
    TextHelper::SetRGB(text, 1, 0.5f, 0);
    // SetRGB has to keep the starting alpha of 0.4; SetAlpha further down has to keep the new red,
    // green and blue.
    for (engine::Color c : {sprite.color, image.color, text.color})
        EXPECT_EQ(c, (engine::Color{1, 0.5f, 0, 0.4f}));

    SpriteRendererHelper::SetAlpha(sprite, 0.9f);
    ImageHelper::SetAlpha(image, 0.9f);
    TextHelper::SetAlpha(text, 0.9f);
    for (engine::Color c : {sprite.color, image.color, text.color})
        EXPECT_EQ(c, (engine::Color{1, 0.5f, 0, 0.9f}));
}

TEST(FadeDrawingHelpers, TexturesMadeInCode) {
    const engine::PixelImage pixel = TextureHelper::GetTransparentPixel();
    ASSERT_EQ(pixel.width * pixel.height, 1);
    // Alpha is the lowest byte of a packed pixel.
    EXPECT_EQ(pixel.at(0, 0) & 0xffu, 0u);

    const engine::Sprite sprite = TextureHelper::ToSprite(engine::PixelImage(8, 4), "shot");
    // The pivot is in pixels and lies at the middle of the 8 x 4 image.
    EXPECT_EQ(sprite.pivot, (engine::Vec2{4, 2}));
    EXPECT_TRUE(sprite.hasTexture());
    EXPECT_FALSE(TextureHelper::ToSprite(engine::PixelImage{}, "none").hasTexture());

    engine::SdlOffscreenRenderer screen(6, 4);
    ASSERT_TRUE(screen.isReady());
    screen.BeginFrame({1, 0, 0, 0});  // a see-through clear colour
    screen.EndFrame();
    const engine::PixelImage shot = TextureHelper::GetScreenshot(screen);
    ASSERT_EQ(shot.width, 6);
    ASSERT_EQ(shot.height, 4);
    // The frame was cleared with alpha 0, but the screenshot comes back as opaque red, so saved
    // pictures do not turn out see-through.
    EXPECT_EQ(shot.at(3, 2), 0xff0000ffu) << "the screen has no alpha";

    engine::NullRenderer blind;
    engine::LogCapture log;
    // A renderer that cannot read its pixels back yields an empty image and one log line.
    EXPECT_TRUE(TextureHelper::GetScreenshot(blind).empty());
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace taptail
