#include "engine/render/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr Color kMissingColor{1, 0, 1, 1};
// Without a camera the UI is laid out on the default portrait screen.
constexpr Vec2 kReferenceScreen{540, 960};
constexpr float kMissingImagePixels = 40;

float CameraPixelsPerUnit(const Camera& camera) {
    return static_cast<float>(camera.pixelHeight()) / (2 * camera.orthographicSize());
}

}  // namespace

SceneDrawer::SceneDrawer(Renderer& renderer, const SpriteAtlas& atlas)
    : renderer_(renderer), atlas_(atlas), atlasTexture_(renderer.CreateTexture(atlas.image())) {}

SceneDrawer::Fit SceneDrawer::FitFor(const Camera* camera) const {
    const Vec2 view = camera ? Vec2{static_cast<float>(camera->pixelWidth()),
                                    static_cast<float>(camera->pixelHeight())}
                             : kReferenceScreen;
    const Vec2 output{static_cast<float>(renderer_.width()),
                      static_cast<float>(renderer_.height())};
    Fit fit;
    fit.scale = std::min(output.x / view.x, output.y / view.y);
    fit.offset = (output - view * fit.scale) / 2;
    return fit;
}

void SceneDrawer::Draw(Engine& engine) {
    interpolation_.Capture(engine);
    const Camera* camera = engine.mainCamera();
    if (!camera && !reportedNoCamera_) Log::Error("Nothing to draw: no camera tagged MainCamera");
    reportedNoCamera_ = !camera;
    const Fit fit = FitFor(camera);

    renderer_.BeginFrame(bars);
    if (camera) {
        const Vec2 view{camera->pixelWidth() * fit.scale, camera->pixelHeight() * fit.scale};
        renderer_.FillRect(
            {static_cast<int>(std::lround(fit.offset.x)),
             static_cast<int>(std::lround(fit.offset.y)), static_cast<int>(std::lround(view.x)),
             static_cast<int>(std::lround(view.y))},
            background);
        DrawSprites(engine, *camera, fit);
        DrawParticles(engine, *camera, fit);
        DrawBars(fit, camera);
    }
    DrawUi(engine, camera, fit);
    renderer_.EndFrame();
}

void SceneDrawer::DrawSprites(Engine& engine, const Camera& camera, const Fit& fit) {
    std::vector<SpriteRenderer*> sprites;
    for (SpriteRenderer* sprite : engine.scene().FindObjectsOfType<SpriteRenderer>())
        if (sprite->isVisible()) sprites.push_back(sprite);
    std::stable_sort(sprites.begin(), sprites.end(), [](SpriteRenderer* a, SpriteRenderer* b) {
        const int la = SortingLayers::IndexOf(a->sortingLayerName);
        const int lb = SortingLayers::IndexOf(b->sortingLayerName);
        return la != lb ? la < lb : a->sortingOrder < b->sortingOrder;
    });

    const float unit = CameraPixelsPerUnit(camera) * fit.scale;
    for (SpriteRenderer* sprite : sprites) {
        const GameObject& object = sprite->gameObject();
        const Transform& transform = object.transform();
        const Vec3 world = transform.position() + interpolation_.OffsetFor(object);
        const Vec3 scale = transform.lossyScale();
        const Vec2 size{sprite->size.x * std::abs(scale.x) * unit,
                        sprite->size.y * std::abs(scale.y) * unit};
        const std::string name = resolver_ ? resolver_(*sprite) : sprite->sprite;
        DrawPicture(name, fit.ToOutput(camera.WorldToScreenPoint(world)), size,
                    -transform.rotationZ(), sprite->flipX != (scale.x < 0),
                    sprite->flipY != (scale.y < 0), sprite->color);
    }
}

void SceneDrawer::DrawParticles(Engine& engine, const Camera& camera, const Fit& fit) {
    const float unit = CameraPixelsPerUnit(camera) * fit.scale;
    for (ParticleSystem* system : engine.scene().FindObjectsOfType<ParticleSystem>()) {
        for (const ParticleSystem::Particle& particle : system->particles()) {
            Color color = particle.color;
            // Particles fade out over their life rather than vanish.
            if (particle.lifetime > 0)
                color.a *= std::max(0.0f, 1 - particle.age / particle.lifetime);
            renderer_.FillCircle(fit.ToOutput(camera.WorldToScreenPoint(particle.position)),
                                 particle.size / 2 * unit, color);
        }
    }
}

void SceneDrawer::DrawBars(const Fit& fit, const Camera* camera) {
    // The world runs on past the camera's view; bars hide it.
    const int w = renderer_.width(), h = renderer_.height();
    const int left = static_cast<int>(std::lround(fit.offset.x));
    const int top = static_cast<int>(std::lround(fit.offset.y));
    const int right =
        static_cast<int>(std::lround(fit.offset.x + camera->pixelWidth() * fit.scale));
    const int bottom =
        static_cast<int>(std::lround(fit.offset.y + camera->pixelHeight() * fit.scale));
    if (left > 0) renderer_.FillRect({0, 0, left, h}, bars);
    if (right < w) renderer_.FillRect({right, 0, w - right, h}, bars);
    if (top > 0) renderer_.FillRect({0, 0, w, top}, bars);
    if (bottom < h) renderer_.FillRect({0, bottom, w, h - bottom}, bars);
}

void SceneDrawer::DrawUi(Engine& engine, const Camera* camera, const Fit& fit) {
    const float unit =
        (camera ? CameraPixelsPerUnit(*camera) : kReferenceScreen.y / 4.8f) * fit.scale;
    for (Image* image : engine.scene().FindObjectsOfType<Image>()) {
        if (!image->isVisible()) continue;
        const SpriteAtlas::Entry* entry = atlas_.Find(image->sprite);
        const Vec2 size =
            entry ? entry->unitSize * unit : Vec2{1, 1} * kMissingImagePixels * fit.scale;
        DrawPicture(image->sprite, fit.ToOutput(image->screenPosition), size, 0, false, false,
                    image->color);
    }
    if (!camera) return;
    for (Text* label : engine.scene().FindObjectsOfType<Text>()) {
        const Vec2 anchor =
            fit.ToOutput(camera->WorldToScreenPoint(label->gameObject().transform().position()));
        const float height = textPixelHeight * fit.scale;
        renderer_.DrawText(label->text(), anchor - Vec2{0, height / 2}, height, label->color,
                           TextAlign::Center);
    }
}

void SceneDrawer::DrawPicture(const std::string& name, Vec2 center, Vec2 size, float angle,
                              bool flipX, bool flipY, Color tint) {
    const SpriteAtlas::Entry* entry = atlas_.Find(name);
    if (!entry) {
        DrawMissing(name, center, size);
        return;
    }
    SpriteQuad quad;
    quad.texture = atlasTexture_;
    quad.source = entry->rect;
    quad.center = center;
    quad.size = size;
    quad.angleDegrees = angle;
    quad.flipX = flipX;
    quad.flipY = flipY;
    quad.tint = tint;
    quad.label = name;
    renderer_.DrawSprite(quad);
}

void SceneDrawer::DrawMissing(const std::string& name, Vec2 center, Vec2 size) {
    if (reportedMissing_.insert(name).second) Log::Error("Missing sprite " + name);
    const PixelRect box{static_cast<int>(std::lround(center.x - size.x / 2)),
                        static_cast<int>(std::lround(center.y - size.y / 2)),
                        std::max(1, static_cast<int>(std::lround(size.x))),
                        std::max(1, static_cast<int>(std::lround(size.y)))};
    renderer_.OutlineRect(box, kMissingColor);
    const std::string_view own = std::string_view(name).substr(name.rfind('/') + 1);
    const float height = std::max(8.0f, std::min(size.x, size.y) / 2);
    renderer_.DrawText(own.substr(0, 2), center - Vec2{0, height / 2}, height, kMissingColor,
                       TextAlign::Center);
}

}  // namespace engine
