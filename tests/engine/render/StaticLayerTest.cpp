#include "engine/render/StaticLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SdlOffscreenRenderer.h"

namespace {

using engine::StaticLayer;

StaticLayer::Call Clear() {
    StaticLayer::Call call;
    call.kind = StaticLayer::Kind::Clear;
    call.footprint = {0, 0, 100, 100};
    return call;
}

StaticLayer::Call Tile(int x, int y) {
    StaticLayer::Call call;
    call.quad.texture = 0;
    call.quad.center = {x + 5.0f, y + 5.0f};
    call.quad.size = {10, 10};
    call.footprint = {x, y, 10, 10};
    return call;
}

// A row of tiles with a piece among them that moves on every frame.
std::vector<StaticLayer::Call> Row(int piece) {
    std::vector<StaticLayer::Call> calls{Clear()};
    for (int i = 0; i < 10; ++i) {
        calls.push_back(Tile(i * 10, 0));
        if (i == 2) calls.push_back(Tile(piece, 0));
    }
    return calls;
}

TEST(StaticLayer, RepeatedCallsJoinTheLayerUnlessAMovedOneCoversThem) {
    StaticLayer layer;
    const StaticLayer::Plan first = layer.Place(Row(5));
    EXPECT_TRUE(first.layer.empty()) << "nothing repeats yet";
    EXPECT_EQ(first.rest.size(), 12u);

    // The piece moved onto the sixth tile: it and the tiles it covers stay out.
    const StaticLayer::Plan moved = layer.Place(Row(55));
    EXPECT_TRUE(moved.redraw);
    const std::vector<std::size_t> rest{4, 7, 8};  // the piece, tiles 5 and 6 (55..65)
    EXPECT_EQ(moved.rest, rest);
    EXPECT_EQ(moved.layer.size(), 9u);
    EXPECT_EQ(moved.layer.front(), 0u) << "the clear starts the layer";

    const StaticLayer::Plan still = layer.Place(Row(55));
    EXPECT_FALSE(still.redraw) << "the layer drawn last frame serves";
    EXPECT_EQ(still.layer, moved.layer);

    // Back where it was: the kept layer still serves, the piece drawn over it.
    const StaticLayer::Plan back = layer.Place(Row(5));
    EXPECT_FALSE(back.redraw);

    layer.Forget();
    EXPECT_TRUE(layer.Place(Row(5)).redraw) << "pixels gone, drawn anew";
}

// A picture whose pixels blend differently by order: edges half transparent.
engine::PixelImage Picture() {
    engine::PixelImage image(12, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool edge = x < 3 || y < 3 || x > 8 || y > 8;
            image.pixels[y * 12 + x] = edge ? 0x2060e080u : 0xe04020ffu;
        }
    return image;
}

// A board of stretched tiles, a turned piece, and a mover crossing it.
void DrawFrame(engine::Renderer& renderer, engine::TextureId texture, float moverX) {
    renderer.BeginFrame({0.1f, 0.1f, 0.2f, 1});
    renderer.FillRect({4, 4, 150, 90}, {0.3f, 0.6f, 0.3f, 1});
    engine::SpriteQuad quad;
    quad.texture = texture;
    quad.source = {0, 0, 12, 12};
    quad.size = {17.5f, 17.5f};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 8; ++column) {
            quad.center = {12.3f + column * 17.5f, 12.7f + row * 17.5f};
            renderer.DrawSprite(quad);
            if (row == 1 && column == 2) {
                engine::SpriteQuad mover = quad;
                mover.center = {moverX, 30};
                mover.size = {25, 25};
                renderer.DrawSprite(mover);
            }
        }
    quad.center = {70, 70};
    quad.angleDegrees = 30;
    renderer.DrawSprite(quad);
    renderer.EndFrame();
}

TEST(StaticLayer, FramesDrawnThroughTheLayerAreTheFreshlyDrawnPixels) {
    engine::SdlOffscreenRenderer kept(160, 100);
    ASSERT_TRUE(kept.isReady());
    const engine::TextureId texture = kept.CreateTexture(Picture());
    for (float x : {20.0f, 40.0f, 60.5f, 81.25f, 81.25f, 81.25f, 20.0f}) {
        DrawFrame(kept, texture, x);
        engine::PixelImage layered, fresh;
        ASSERT_TRUE(kept.ReadPixels(layered));
        engine::SdlOffscreenRenderer once(160, 100);
        DrawFrame(once, once.CreateTexture(Picture()), x);
        ASSERT_TRUE(once.ReadPixels(fresh));
        EXPECT_EQ(layered.pixels, fresh.pixels) << "mover at " << x;
    }
}

}  // namespace
