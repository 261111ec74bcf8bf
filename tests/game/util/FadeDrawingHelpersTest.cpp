/*
 * Checks the small drawing helpers from plain arithmetic up to finished pixels. The first tests
 * compare corner positions and nine-cell texture coordinates with values worked out by hand. The
 * next ones read sizes and change colours on live components, and count log lines to see that a
 * missing picture is reported once. The last ones turn pixels made in code into sprites, draw them
 * offscreen through SceneDrawer and probe the frame that is read back, which also shows that a
 * replaced picture doesn't keep its old texture.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderTestScene.h"
#include "engine/render/SceneDrawer.h"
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
#include "support/GoldenImage.h"

namespace taptail {
namespace {

TEST(FadeDrawingHelpers, PivotGivesTheLowerLeftCornerOfTheRectangle) {
    // Each corner is the offset from the pivot to the lower left of a 4 by 2 rectangle, with y
    // going up. For TopRight that is the full size back, (-4, -2); for Center it is half, (-2,
    // -1). The value 42 names no pivot and falls back to the centre.
    const struct {
        Pivot pivot;
        engine::Vec2 corner;
    } cases[] = {{Pivot::Center, {-2, -1}},     {Pivot::TopLeft, {0, -2}},
                 {Pivot::Top, {-2, -2}},        {Pivot::TopRight, {-4, -2}},
                 {Pivot::Left, {0, -1}},        {Pivot::Right, {-4, -1}},
                 {Pivot::BottomLeft, {0, 0}},   {Pivot::Bottom, {-2, 0}},
                 {Pivot::BottomRight, {-4, 0}}, {static_cast<Pivot>(42), {-2, -1}}};
    for (const auto& c : cases)
        EXPECT_EQ(PivotHelper::GetPosition(c.pivot, 4, 2), c.corner) << static_cast<int>(c.pivot);
}

TEST(FadeDrawingHelpers, TextAnchorGivesTheBlocksLowerLeftCornerAroundTheOffset) {
    // The same offsets as for pivots, added to the anchor point: UpperRight gives 10 - 4 = 6 and
    // 20 - 2 = 18. An unknown anchor counts as MiddleCenter.
    const struct {
        TextAnchor anchor;
        engine::Vec3 corner;  // of a 4 x 2 block anchored at (10, 20)
    } cases[] = {{TextAnchor::UpperLeft, {10, 18}},   {TextAnchor::UpperCenter, {8, 18}},
                 {TextAnchor::UpperRight, {6, 18}},   {TextAnchor::MiddleLeft, {10, 19}},
                 {TextAnchor::MiddleCenter, {8, 19}}, {TextAnchor::MiddleRight, {6, 19}},
                 {TextAnchor::LowerLeft, {10, 20}},   {TextAnchor::LowerCenter, {8, 20}},
                 {TextAnchor::LowerRight, {6, 20}},   {static_cast<TextAnchor>(-1), {8, 19}}};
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
    // In the order left, bottom, right, top, as the four middle coordinates below show.
    sprite.border = {10, 5, 30, 15};
    NineCellUvs uvs;
    ASSERT_TRUE(SpriteHelper::GetNineCellUvs(sprite, {}, uvs));
    // The outer edges are the packed rectangle moved by the trim offset, over the texture size:
    // (20 + 2) / 100 = 0.22 on the left and (22 + 60) / 100 = 0.82 on the right. Vertically, 11 /
    // 50 and 41 / 50 give the same two numbers.
    EXPECT_FLOAT_EQ(uvs.uLeft, 0.22f);
    EXPECT_FLOAT_EQ(uvs.uRight, 0.82f);
    EXPECT_FLOAT_EQ(uvs.vBottom, 0.22f);
    EXPECT_FLOAT_EQ(uvs.vTop, 0.82f);
    // The middle coordinates measure the border from the edges of the whole texture, not of the
    // packed rectangle: 10 / 100 = 0.1 and 1 - 30 / 100 = 0.7, then 5 / 50 and 1 - 15 / 50.
    EXPECT_FLOAT_EQ(uvs.uMid3, 0.1f);
    EXPECT_FLOAT_EQ(uvs.uMid4, 0.7f);
    EXPECT_FLOAT_EQ(uvs.vMid1, 0.1f);
    EXPECT_FLOAT_EQ(uvs.vMid2, 0.7f);

    // Crops are shares of the middle region; both sides use its full width.
    ASSERT_TRUE(SpriteHelper::GetNineCellUvs(sprite, {0.5f, 0.25f, -1, 0.5f}, uvs));
    // The middle region is 0.6 wide, so the left crop gives 0.1 + 0.5 * 0.6 = 0.4 and the right
    // one 0.7 - 0.25 * 0.6 = 0.55. Taking the right crop from what the left one leaves would give
    // 0.625 instead.
    EXPECT_FLOAT_EQ(uvs.uMid3, 0.4f);
    EXPECT_FLOAT_EQ(uvs.uMid4, 0.55f);
    EXPECT_FLOAT_EQ(uvs.vMid1, 0.1f);  // a negative margin cuts nothing
    EXPECT_FLOAT_EQ(uvs.vMid2, 0.4f);

    // A sprite with no texture has no size to divide by. The call then returns false and leaves
    // the caller's coordinates as they were.
    const NineCellUvs before = uvs;
    EXPECT_FALSE(SpriteHelper::GetNineCellUvs(engine::Sprite{}, {}, uvs));
    EXPECT_EQ(uvs.uMid3, before.uMid3);
}

TEST(FadeDrawingHelpers, ShippedSpritesGiveTheirSizesAndMissingOnesSaySoOnce) {
    engine::Engine engine;
    auto& renderer = engine.scene().CreateObject("digit").AddComponent<engine::SpriteRenderer>();
    renderer.sprite = "UI/Digits/0";
    // The sizes in units and in pixels differ by a factor of 100: 0.4 by 0.6 units is 40 by 60
    // pixels.
    EXPECT_FLOAT_EQ(SpriteRendererHelper::GetWidth(renderer), 0.4f);
    EXPECT_FLOAT_EQ(SpriteRendererHelper::GetHeight(renderer), 0.6f);
    EXPECT_FLOAT_EQ(SpriteRendererHelper::GetWidthInPixels(renderer), 40);
    EXPECT_FLOAT_EQ(SpriteRendererHelper::GetHeightInPixels(renderer), 60);

    const engine::Sprite& frame = GameSprites::Get("UI/TransitionFrame");
    EXPECT_GT(frame.border.left, 0);
    EXPECT_FLOAT_EQ(frame.border.left + frame.border.right + 0.32f * frame.textureSize.x,
                    frame.textureSize.x)
        << "the hole's circle fills the frame's middle region";

    // Capturing starts just before the bad name is set, so only its messages are counted. Two
    // lookups follow, and the second must add no line.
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
    // Four different values, so a setter that touches a channel it should keep is caught: SetRGB
    // must leave the alpha at 0.4, and SetAlpha must leave the new colour alone.
    const engine::Color start{0.1f, 0.2f, 0.3f, 0.4f};
    sprite.color = image.color = text.color = start;

    SpriteRendererHelper::SetRGB(sprite, 1, 0.5f, 0);
    ImageHelper::SetRGB(image, 1, 0.5f, 0);
    TextHelper::SetRGB(text, 1, 0.5f, 0);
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
    // Pixels are packed as red, green, blue, alpha from the highest byte down, so this mask picks
    // out the alpha.
    EXPECT_EQ(pixel.at(0, 0) & 0xffu, 0u);

    EXPECT_FALSE(TextureHelper::ToSprite(engine::PixelImage{}, "none").hasTexture());

    engine::SdlOffscreenRenderer screen(6, 4);
    ASSERT_TRUE(screen.isReady());
    // The alpha of 0 here must not reach the screenshot, which has to come back as opaque red.
    screen.BeginFrame({1, 0, 0, 0});  // a see-through clear colour
    screen.EndFrame();
    const engine::PixelImage shot = TextureHelper::GetScreenshot(screen);
    ASSERT_EQ(shot.width, 6);
    ASSERT_EQ(shot.height, 4);
    EXPECT_EQ(shot.at(3, 2), 0xff0000ffu) << "the screen has no alpha";

    // A renderer that has no pixels to give yields an empty image and one log line.
    engine::NullRenderer blind;
    engine::LogCapture log;
    EXPECT_TRUE(TextureHelper::GetScreenshot(blind).empty());
    EXPECT_EQ(log.Lines().size(), 1u);
}

// 60 x 40 pixels, the left half red and the right half `right`.
engine::PixelImage TwoColourPicture(std::uint32_t right) {
    // The constructor fills the whole picture with red, and the loops then repaint the columns
    // from 30 on.
    engine::PixelImage picture(60, 40, 0xdd2222ff);
    for (int y = 0; y < picture.height; ++y)
        for (int x = picture.width / 2; x < picture.width; ++x) picture.at(x, y) = right;
    return picture;
}

TEST(FadeDrawingHelpers, ASpriteMadeFromPixelsDrawsThosePixels) {
    engine::Sprite sprite = TextureHelper::ToSprite(TwoColourPicture(0x2244ddff), "avatar");
    EXPECT_EQ(sprite.textureRect.width, 60);
    EXPECT_EQ(sprite.textureRect.height, 40);
    // The pivot is in pixels, at the middle of the 60 by 40 picture.
    EXPECT_EQ(sprite.pivot, (engine::Vec2{30, 20}));
    ASSERT_TRUE(sprite.hasTexture());

    // A quarter of the board camera: 50 output pixels per world unit.
    engine::SdlOffscreenRenderer screen(135, 240);
    ASSERT_TRUE(screen.isReady());
    engine::Engine e;
    render_test::AddBoardCamera(e);
    auto& world = render_test::AddSprite(e, "friend", "", "Default", 0);
    world.SetSprite(sprite);
    // At 100 pixels per unit the picture is 0.6 by 0.4 units, which the camera draws as 30 by 20
    // output pixels.
    world.size = sprite.boundsSize();
    auto& badge = e.scene().CreateObject("badge").AddComponent<engine::Image>();
    badge.SetSprite(sprite);
    // Screen positions are four times the output's here: 270 / 4 = 67.5 and 800 / 4 = 200.
    badge.screenPosition = {270, 800};
    const engine::SpriteAtlas atlas;  // nothing shipped: the pixels are the sprite's own
    engine::SceneDrawer drawer(screen, atlas);
    drawer.background = {0.2f, 0.6f, 0.2f, 1};
    drawer.Draw(e);
    engine::PixelImage frame;
    ASSERT_TRUE(screen.ReadPixels(frame));
    // Both are 30 x 20 output pixels: the sprite about (67, 120), the image,
    // at its own size, about (67, 200).
    const struct {
        // The colour probes sit 10 pixels to either side of the middle, clear of the seam and the
        // outer edges. The background probes lie about 4 pixels outside: the sprite's top edge is
        // at y 110, and the image ends near x 82. The background's 0.2 and 0.6 become 0x33 and
        // 0x99, and a distance of up to 8 allows for rounding and filtering.
        int x, y;
        std::uint32_t rgba;
        const char* what;
    } probes[] = {
        {57, 120, 0xdd2222ff, "sprite, left half"}, {77, 120, 0x2244ddff, "sprite, right half"},
        {67, 106, 0x339933ff, "above the sprite"},  {57, 200, 0xdd2222ff, "image, left half"},
        {77, 200, 0x2244ddff, "image, right half"}, {86, 200, 0x339933ff, "right of the image"}};
    for (const auto& p : probes)
        EXPECT_LE(testing::ChannelDistance(frame.at(p.x, p.y), p.rgba), 8)
            << p.what << std::hex << " got " << frame.at(p.x, p.y);

    // Once nothing holds the first picture its texture goes; a new picture,
    // even where the old pixels lived, draws its own.
    sprite = {};
    // The local sprite, the badge and the world sprite all hold the first picture. It is let go
    // only when all three have given it up, which this line and the next complete.
    badge.SetSprite(sprite);
    // Name and size match the first picture, so neither can tell the two apart. The probe at (77,
    // 120) was blue before, and white there proves that the new pixels were drawn.
    world.SetSprite(TextureHelper::ToSprite(TwoColourPicture(0xffffffff), "avatar"));
    drawer.Draw(e);
    ASSERT_TRUE(screen.ReadPixels(frame));
    EXPECT_LE(testing::ChannelDistance(frame.at(77, 120), 0xffffffff), 8);
}

}  // namespace
}  // namespace taptail
