#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/render/BodyInterpolation.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

class Camera;
class Engine;
class MeshRenderer;
class SpriteRenderer;
struct UiGraphic;

// Draws the scene graph through a renderer: world sprites and meshes by
// sorting layer and order (lower first; ties in creation order, sprites
// before meshes), then particles, then the screen-space UI (images placed
// by screen position, then text labels, then the canvases' laid-out
// elements), then full-screen panels. The main camera's view is
// fitted into the output with bars where the shapes differ. Pictures made
// at run time (Sprite::pixels) get a texture of their own when first drawn,
// freed once nothing holds their pixels.
class SceneDrawer {
  public:
    // Maps a renderer to the atlas name it shows (sprite sets chosen by game
    // code); by default the renderer's own sprite name.
    using SpriteResolver = std::function<std::string(const SpriteRenderer&)>;

    SceneDrawer(Renderer& renderer, const SpriteAtlas& atlas);
    // With the atlas's texture already made (SpriteAtlas::LoadTexture); the
    // drawer frees it.
    SceneDrawer(Renderer& renderer, const SpriteAtlas& atlas, TextureId atlasTexture);
    // Frees its textures, so that a drawer made again does not keep two.
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    void SetSpriteResolver(SpriteResolver resolver) { resolver_ = std::move(resolver); }
    // One full frame: clear, draw, finish.
    void Draw(Engine& engine);

    Color background{0.55f, 0.80f, 0.45f, 1};
    Color bars{0, 0, 0, 1};
    // Height of text labels in the camera's pixels.
    float textPixelHeight = 32;

  private:
    // Camera pixels to output pixels: uniform scale plus offset.
    struct Fit {
        float scale = 1;
        Vec2 offset;
        Vec2 ToOutput(Vec2 cameraPixels) const { return cameraPixels * scale + offset; }
    };
    Fit FitFor(const Camera* camera) const;
    void DrawWorld(Engine& engine, const Camera& camera, const Fit& fit);
    void DrawSprite(const SpriteRenderer& sprite, const Camera& camera, const Fit& fit);
    void DrawMesh(const MeshRenderer& mesh, const Camera& camera, const Fit& fit);
    void DrawPanels(Engine& engine);
    void DrawParticles(Engine& engine, const Camera& camera, const Fit& fit);
    void DrawBars(const Fit& fit, const Camera* camera);
    void DrawUi(Engine& engine, const Camera* camera, const Fit& fit);
    // An image filling its rectangle, or a text line in it. `unit` is output
    // pixels per world unit, the scale pictures have at their natural size.
    void DrawLaidOut(const UiGraphic& graphic, const Fit& fit, float unit);
    // A picture with a nine-cell border over min..max (output pixels).
    void DrawFramed(const std::string& name, const SpriteAtlas::Entry& entry, Vec2 min, Vec2 max,
                    float unit, Color tint);
    // The named atlas picture, or `own` pixels when set.
    void DrawPicture(const std::string& name, const std::shared_ptr<const PixelImage>& own,
                     Vec2 center, Vec2 size, float angle, bool flipX, bool flipY, Color tint);
    TextureId OwnTexture(const std::shared_ptr<const PixelImage>& pixels);
    // Frees the textures of pictures that nothing holds any more.
    void ReleaseUnheldTextures();
    void DrawMissing(const std::string& name, Vec2 center, Vec2 size);
    // Logs a missing sprite once per name.
    void ReportMissing(const std::string& name);

    Renderer& renderer_;
    const SpriteAtlas& atlas_;
    TextureId atlasTexture_;
    struct HeldTexture {
        std::weak_ptr<const PixelImage> pixels;
        TextureId id = kNoTexture;
    };
    std::map<const PixelImage*, HeldTexture> ownTextures_;
    SpriteResolver resolver_;
    BodyInterpolation interpolation_;
    std::set<std::string> reportedMissing_;
    bool reportedNoCamera_ = false;
};

}  // namespace engine
