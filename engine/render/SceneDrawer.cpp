/*
 * Turns the current state of the scene into one renderer frame. Draw works out a Fit from the
 * camera's view to the output, and the world, particles and UI map their positions through it. The
 * order of the passes matters, since later draws cover earlier ones. Pictures come from the one
 * atlas texture or from textures made for run-time pixels, which are cached by address and swept
 * when a frame starts. A name the atlas lacks is logged once and drawn in a marker colour.
 */
#include "engine/render/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextWrap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGraphics.h"

namespace engine {
namespace {

// Marks what the atlas lacks: the box and letters of DrawMissing, and a mesh whose texture name is
// not found.
constexpr Color kMissingColor{1, 0, 1, 1};
// Without a camera the UI is laid out on the default portrait screen.
constexpr Vec2 kReferenceScreen{540, 960};
// Side of the box for an Image without a picture, in view pixels. DrawUi scales it by the fit, so
// at scale 2 it spans 80 output pixels.
constexpr float kMissingImagePixels = 40;

// The orthographic size counts as half the visible height in world units: a view 960 pixels high
// with size 2.4 gives 960 / 4.8 = 200 pixels per unit. The size must not be zero.
float CameraPixelsPerUnit(const Camera& camera) {
    return static_cast<float>(camera.pixelHeight()) / (2 * camera.orthographicSize());
}

}  // namespace

// Uploads the whole atlas picture and delegates, so that with either constructor the destructor is
// what frees the atlas texture.
SceneDrawer::SceneDrawer(Renderer& renderer, const SpriteAtlas& atlas)
    : SceneDrawer(renderer, atlas, renderer.CreateTexture(atlas.image())) {}

SceneDrawer::SceneDrawer(Renderer& renderer, const SpriteAtlas& atlas, TextureId atlasTexture)
    : renderer_(renderer), atlas_(atlas), atlasTexture_(atlasTexture) {}

// The renderer is held by reference and must outlive the drawer, because the textures are handed
// back to it here.
SceneDrawer::~SceneDrawer() {
    renderer_.DestroyTexture(atlasTexture_);
    for (const auto& [pixels, held] : ownTextures_) renderer_.DestroyTexture(held.id);
}

// Gives the texture for run-time pixels, uploading them on first use. `pixels` must not be null.
// The entry holds only a weak pointer, so the cache never keeps a picture alive, and a live entry
// is returned as it is: later changes to the same picture are not uploaded. A new picture can land
// at a freed one's address, so the address alone does not prove a match.
TextureId SceneDrawer::OwnTexture(const std::shared_ptr<const PixelImage>& pixels) {
    auto found = ownTextures_.find(pixels.get());
    // An expired entry at the same address held pixels since freed.
    if (found != ownTextures_.end() && !found->second.pixels.expired()) return found->second.id;
    if (found != ownTextures_.end()) renderer_.DestroyTexture(found->second.id);
    const TextureId id = renderer_.CreateTexture(*pixels);
    ownTextures_[pixels.get()] = {pixels, id};
    return id;
}

void SceneDrawer::ReleaseUnheldTextures() {
    // The predicate destroys the texture right before its entry is erased, so no entry is left
    // with a dead id.
    std::erase_if(ownTextures_, [this](const auto& item) {
        if (!item.second.pixels.expired()) return false;
        renderer_.DestroyTexture(item.second.id);
        return true;
    });
}

// Takes the smaller of the two ratios, so the whole view stays visible, and splits the space left
// over evenly. A 540 x 960 view on a 1920 x 1080 output gets scale min(3.56, 1.125) = 1.125,
// covers 607.5 x 1080 and starts at x = (1920 - 607.5) / 2 = 656.25, y = 0. The view's sides are
// divisors and must not be zero.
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
    // Swept before the first draw, so no draw of this frame can refer to a texture freed here.
    ReleaseUnheldTextures();
    // Must come before DrawWorld, whose sprites and meshes ask interpolation_ for their offsets.
    interpolation_.Capture(engine);
    const Camera* camera = engine.mainCamera();
    // The flag follows the present state, so the error appears once for each stretch without a
    // camera, not once per frame.
    if (!camera && !reportedNoCamera_) Log::Error("Nothing to draw: no camera tagged MainCamera");
    reportedNoCamera_ = !camera;
    const Fit fit = FitFor(camera);

    // The whole output starts in the bar colour and the view's rectangle is then filled with the
    // background. Without a camera that fill is skipped, and only UI and panels are drawn on the
    // bar colour.
    renderer_.BeginFrame(bars);
    if (camera) {
        const Vec2 view{camera->pixelWidth() * fit.scale, camera->pixelHeight() * fit.scale};
        renderer_.FillRect(
            {static_cast<int>(std::lround(fit.offset.x)),
             static_cast<int>(std::lround(fit.offset.y)), static_cast<int>(std::lround(view.x)),
             static_cast<int>(std::lround(view.y))},
            background);
        DrawWorld(engine, *camera, fit);
        DrawParticles(engine, *camera, fit);
        // Comes after the world and particles, to cover what they draw outside the view, and
        // before the UI, which may therefore lie over the bars.
        DrawBars(fit, camera);
    }
    DrawUi(engine, camera, fit);
    DrawPanels(engine);
    renderer_.EndFrame();
}

void SceneDrawer::DrawWorld(Engine& engine, const Camera& camera, const Fit& fit) {
    // Exactly one of `sprite` and `mesh` is set; the drawing loop below picks the method by it.
    struct Item {
        int layer, order;
        const SpriteRenderer* sprite;
        const MeshRenderer* mesh;
    };
    std::vector<Item> items;
    for (SpriteRenderer* sprite : engine.scene().FindObjectsOfType<SpriteRenderer>())
        if (sprite->isVisible())
            items.push_back({SortingLayers::IndexOf(sprite->sortingLayerName), sprite->sortingOrder,
                             sprite, nullptr});
    for (MeshRenderer* mesh : engine.scene().FindObjectsOfType<MeshRenderer>())
        if (mesh->enabled)
            items.push_back({SortingLayers::IndexOf(mesh->sortingLayerName), mesh->sortingOrder,
                             nullptr, mesh});
    // The layer decides first: layer 1 with order 5 is drawn before layer 2 with order -3. The
    // sort has to be stable, as equal items keep the sequence in which they were collected above.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    for (const Item& item : items) {
        if (item.sprite)
            DrawSprite(*item.sprite, camera, fit);
        else
            DrawMesh(*item.mesh, camera, fit);
    }
}

void SceneDrawer::DrawSprite(const SpriteRenderer& sprite, const Camera& camera, const Fit& fit) {
    // Output pixels per world unit, which turns the sprite's scaled size into the size of the
    // quad.
    const float unit = CameraPixelsPerUnit(camera) * fit.scale;
    const GameObject& object = sprite.gameObject();
    const Transform& transform = object.transform();
    const Vec3 world = transform.position() + interpolation_.OffsetFor(object);
    const Vec3 scale = transform.lossyScale();
    // A quad's size carries no sign, so the scale enters by its magnitude and a negative scale
    // becomes a flip below. The != there works as an exclusive or: flipX together with scale.x =
    // -1 cancels out and the sprite is drawn unmirrored.
    const Vec2 size{sprite.size.x * std::abs(scale.x) * unit,
                    sprite.size.y * std::abs(scale.y) * unit};
    const std::string name = resolver_ ? resolver_(sprite) : sprite.sprite;
    // The rotation is negated because the quad's angle runs clockwise on screen. If the sprite has
    // its own texture, DrawPicture uses that and the name serves only as a label.
    DrawPicture(name, sprite.texture, fit.ToOutput(camera.WorldToScreenPoint(world)), size,
                -transform.rotationZ(), sprite.flipX != (scale.x < 0),
                sprite.flipY != (scale.y < 0), sprite.color);
}

void SceneDrawer::DrawMesh(const MeshRenderer& renderer, const Camera& camera, const Fit& fit) {
    const GameObject& object = renderer.gameObject();
    const MeshFilter* filter = object.GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->mesh.get() : nullptr;
    // Returns before the texture is looked up, so a renderer with nothing to draw reports no
    // missing sprite.
    if (!mesh || mesh->vertices.empty()) return;
    const SpriteAtlas::Entry* entry =
        renderer.texture.empty() ? nullptr : atlas_.Find(renderer.texture);
    // A mesh with an unknown texture name is still drawn, untextured and in the marker colour.
    // With an empty name it is also untextured, but keeps its own colour and reports nothing.
    if (!renderer.texture.empty() && !entry) ReportMissing(renderer.texture);
    const Color tint = renderer.texture.empty() || entry ? renderer.color : kMissingColor;

    // Texture coordinates run across the picture, v up; the atlas holds it
    // in a rectangle, rows from the top.
    const float atlasW = static_cast<float>(std::max(1, atlas_.image().width));
    // The lower bound of 1 on both sides keeps the divisions below defined for an empty atlas
    // picture.
    const float atlasH = static_cast<float>(std::max(1, atlas_.image().height));
    const Transform& transform = object.transform();
    const Vec3 offset = interpolation_.OffsetFor(object);
    std::vector<MeshVertex> vertices;
    vertices.reserve(mesh->vertices.size());
    // Adds exactly one output vertex per mesh vertex, in the same order, so the mesh's triangle
    // indices can be used unchanged further down.
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        const Vec3 world = transform.TransformPoint(mesh->vertices[i]) + offset;
        // A mesh may have fewer texture coordinates than vertices; the remaining vertices take the
        // default.
        const Vec2 uv = i < mesh->uv.size() ? mesh->uv[i] : Vec2{};
        Vec2 atlasUv;
        // In an atlas 256 pixels wide, a picture at x = 64 with w = 32 maps u = 0.5 to (64 + 16) /
        // 256 = 0.3125. The 1 - v puts v = 1 on the rectangle's top row and v = 0 on its bottom
        // edge.
        if (entry)
            atlasUv = {(entry->rect.x + uv.x * entry->rect.w) / atlasW,
                       (entry->rect.y + (1 - uv.y) * entry->rect.h) / atlasH};
        vertices.push_back({fit.ToOutput(camera.WorldToScreenPoint(world)), atlasUv, tint});
    }
    std::vector<int> indices;
    indices.reserve(mesh->triangles.size());
    // Testing t + 2 against the size drops an incomplete triple at the end and, unlike size - 2,
    // cannot wrap below zero for a short list. Triangles that HasTriangle turns down are left out.
    for (std::size_t t = 0; t + 2 < mesh->triangles.size(); t += 3)
        if (mesh->HasTriangle(t))
            indices.insert(indices.end(), mesh->triangles.begin() + t,
                           mesh->triangles.begin() + t + 3);
    if (indices.empty()) return;
    renderer_.DrawTriangles(entry ? atlasTexture_ : kNoTexture, vertices, indices,
                            mesh->name.empty() ? std::string_view(renderer.texture) : mesh->name);
}

void SceneDrawer::DrawParticles(Engine& engine, const Camera& camera, const Fit& fit) {
    // Output pixels per world unit. A particle's size is its diameter in world units, so the
    // circle's radius is half of it.
    const float unit = CameraPixelsPerUnit(camera) * fit.scale;
    for (ParticleSystem* system : engine.scene().FindObjectsOfType<ParticleSystem>()) {
        for (const ParticleSystem::Particle& particle : system->particles()) {
            // Works on a copy, so the fade touches only what is drawn: at age 3 of a lifetime of
            // 4, a quarter of the alpha is left. The floor of 0 holds once the age passes the
            // lifetime, and a lifetime of 0 skips both the fade and the division.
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
    // All four edges are rounded as positions and the bar sizes are taken between them, so each
    // bar meets its edge without a gap. For a view from 656.25 to 1263.75 on a 1920 wide output,
    // left is 656 and right is 1264, which makes both bars 656 wide. The fit fills one axis, so
    // bars appear on the other at most. `camera` must not be null.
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
    // Without a camera the reference screen counts as 4.8 world units high, so 960 / 4.8 = 200
    // pixels per unit before the fit is applied.
    const float unit =
        (camera ? CameraPixelsPerUnit(*camera) : kReferenceScreen.y / 4.8f) * fit.scale;
    // Elements with a RectTransform are laid out by their canvas below.
    for (Image* image : engine.scene().FindObjectsOfType<Image>()) {
        if (!image->isVisible() || image->gameObject().GetComponent<RectTransform>()) continue;
        // The size follows the choice DrawPicture will make: a run-time texture overrides the
        // atlas entry, and the box size remains only when there is neither.
        const SpriteAtlas::Entry* entry = atlas_.Find(image->sprite);
        Vec2 size = entry ? entry->unitSize * unit : Vec2{1, 1} * kMissingImagePixels * fit.scale;
        if (const PixelImage* own = image->texture.get())
            size = Vec2{static_cast<float>(own->width), static_cast<float>(own->height)} /
                   SpriteAtlas::kAuthoredPixelsPerUnit * unit;
        DrawPicture(image->sprite, image->texture, fit.ToOutput(image->screenPosition), size, 0,
                    false, false, image->color);
    }
    // These labels stand at world positions, which need a camera to become screen positions;
    // without one they are not drawn.
    if (camera) {
        for (Text* label : engine.scene().FindObjectsOfType<Text>()) {
            if (!label->enabled || label->gameObject().GetComponent<RectTransform>()) continue;
            const Vec2 anchor = fit.ToOutput(
                camera->WorldToScreenPoint(label->gameObject().transform().position()));
            // DrawText takes the top of the line, so moving up by half the height centres the
            // label on its anchor.
            const float height = textPixelHeight * fit.scale;
            renderer_.DrawText(label->text(), anchor - Vec2{0, height / 2}, height, label->color,
                               TextAlign::Center);
        }
    }
    for (const UiGraphic& graphic : UiGraphics::Collect(engine.scene())) {
        // Only graphics that reach over their mask's edge pay for a clip.
        const bool clipped = graphic.clip && !(graphic.clip->Contains(graphic.screenRect.min) &&
                                               graphic.clip->Contains(graphic.screenRect.max));
        if (clipped) {
            // The corners are rounded first and the size is taken between them: 10.4 to 20.6
            // becomes 10 to 21, 11 pixels wide.
            const Vec2 min = fit.ToOutput(graphic.clip->min);
            const Vec2 max = fit.ToOutput(graphic.clip->max);
            const int left = static_cast<int>(std::lround(min.x));
            const int top = static_cast<int>(std::lround(min.y));
            renderer_.SetClip(PixelRect{left, top, static_cast<int>(std::lround(max.x)) - left,
                                        static_cast<int>(std::lround(max.y)) - top});
        }
        DrawLaidOut(graphic, fit, unit);
        // Lifted again at once, or the clip would also cut the graphics and panels that follow.
        if (clipped) renderer_.SetClip(std::nullopt);
    }
}

void SceneDrawer::DrawLaidOut(const UiGraphic& graphic, const Fit& fit, float unit) {
    const Vec2 min = fit.ToOutput(graphic.screenRect.min);
    const Vec2 max = fit.ToOutput(graphic.screenRect.max);
    // A graphic carries either an image or a text. The code after this branch dereferences the
    // text, so it must be set when the image is null.
    if (graphic.image) {
        const Image& image = *graphic.image;
        Color tint = image.color;
        tint.a *= graphic.groupAlpha;
        // Tested before any lookup, so an image faded out by its group neither draws nor reports a
        // missing sprite.
        if (!image.isVisible() || tint.a <= 0) return;
        // Left null for a run-time texture, which therefore always takes the DrawPicture branch
        // and is stretched whole, without a border.
        const SpriteAtlas::Entry* entry = image.texture ? nullptr : atlas_.Find(image.sprite);
        // DrawFramed divides by the unit size, so an entry without a positive size in both
        // directions must not reach it.
        if (entry && entry->border != SpriteBorder{} && entry->unitSize.x > 0 &&
            entry->unitSize.y > 0)
            DrawFramed(image.sprite, *entry, min, max, unit, tint);
        else
            DrawPicture(image.sprite, image.texture, (min + max) / 2, max - min, 0, false, false,
                        tint);
        return;
    }
    const Text& label = *graphic.text;
    Color color = label.color;
    color.a *= graphic.groupAlpha;
    if (label.text().empty() || color.a <= 0) return;
    const float height = label.fontSize * graphic.screenScale * fit.scale;
    // The x the line is aligned to, not its left edge: DrawText shifts the line by its own width
    // for centred and right-aligned text.
    const float x = label.alignment == TextAlign::Left    ? min.x
                    : label.alignment == TextAlign::Right ? max.x
                                                          : (min.x + max.x) / 2;
    if (!label.wrap) {
        renderer_.DrawText(label.text(), {x, (min.y + max.y - height) / 2}, height, color,
                           label.alignment);
        return;
    }
    // Lines are measured at the same height they are drawn with, so the wrapping agrees with the
    // widths DrawText produces.
    const std::vector<std::string> lines =
        TextWrap::Lines(label.text(), max.x - min.x,
                        [&](std::string_view line) { return renderer_.TextWidth(line, height); });
    // The distance from one line's top to the next. With height 20 and a pitch of 24, three lines
    // make a block of 2 * 24 + 20 = 68 pixels, which is centred in the rectangle.
    const float pitch = height * Text::kLineSpacing;
    // The block's height counts the last line at its own height, not a pitch.
    float top = (min.y + max.y - (pitch * static_cast<float>(lines.size() - 1) + height)) / 2;
    for (const std::string& line : lines) {
        // An empty line draws nothing but still moves `top` on, which keeps blank lines in the
        // text.
        if (!line.empty()) renderer_.DrawText(line, {x, top}, height, color, label.alignment);
        top += pitch;
    }
}

// Panels ignore the fit and cover the whole output, bars included; as the last pass they also lie
// over the UI.
void SceneDrawer::DrawPanels(Engine& engine) {
    for (ScreenPanel* panel : engine.scene().FindObjectsOfType<ScreenPanel>())
        if (panel->isVisible())
            renderer_.FillRect({0, 0, renderer_.width(), renderer_.height()}, panel->color);
}

void SceneDrawer::DrawPicture(const std::string& name, const std::shared_ptr<const PixelImage>& own,
                              Vec2 center, Vec2 size, float angle, bool flipX, bool flipY,
                              Color tint) {
    SpriteQuad quad;
    // A run-time picture wins over the atlas and is shown whole; the name is then not looked up.
    if (own) {
        quad.texture = OwnTexture(own);
        quad.source = {0, 0, own->width, own->height};
    } else if (const SpriteAtlas::Entry* entry = atlas_.Find(name)) {
        quad.texture = atlasTexture_;
        quad.source = entry->rect;
    } else {
        DrawMissing(name, center, size);
        return;
    }
    quad.center = center;
    quad.size = size;
    quad.angleDegrees = angle;
    quad.flipX = flipX;
    quad.flipY = flipY;
    quad.tint = tint;
    // The label only views `name`, so a renderer that keeps the quad beyond this call must not
    // keep the label.
    quad.label = name;
    renderer_.DrawSprite(quad);
}

void SceneDrawer::DrawFramed(const std::string& name, const SpriteAtlas::Entry& entry, Vec2 min,
                             Vec2 max, float unit, Color tint) {
    // The border is in authored pixels; the atlas holds the picture at its
    // own raster scale, and corners keep the size of the picture shown whole.
    const Vec2 authored = entry.unitSize * SpriteAtlas::kAuthoredPixelsPerUnit;
    // Atlas pixels per authored pixel, for each axis. If a picture authored 100 wide takes 50
    // atlas pixels, this is 0.5 and a border of 20 becomes 10 texels. At 2 output pixels per
    // authored one, the scale below is 2 / 0.5 = 4, and 10 texels * 4 = 40 output pixels, just
    // what 20 authored pixels should cover.
    const Vec2 texels{static_cast<float>(entry.rect.w) / authored.x,
                      static_cast<float>(entry.rect.h) / authored.y};
    const SpriteBorder& b = entry.border;
    const SpriteBorder border{b.left * texels.x, b.bottom * texels.y, b.right * texels.x,
                              b.top * texels.y};
    const float outputPerAuthored = unit / SpriteAtlas::kAuthoredPixelsPerUnit;
    const Vec2 scale{outputPerAuthored / texels.x, outputPerAuthored / texels.y};
    SpriteQuad quad;
    quad.texture = atlasTexture_;
    quad.tint = tint;
    quad.label = name;
    // The cells share texture, tint and label; only the source region and the place change from
    // one to the next.
    for (const NineSlice::Cell& cell : NineSlice::Cells(min, max, entry.rect, border, scale)) {
        quad.source = cell.source;
        quad.center = (cell.min + cell.max) / 2;
        quad.size = cell.max - cell.min;
        renderer_.DrawSprite(quad);
    }
}

void SceneDrawer::ReportMissing(const std::string& name) {
    if (reportedMissing_.insert(name).second) Log::Error("Missing sprite " + name);
}

void SceneDrawer::DrawMissing(const std::string& name, Vec2 center, Vec2 size) {
    ReportMissing(name);
    // At least one pixel each way, so that even a picture with no size leaves a visible mark.
    const PixelRect box{static_cast<int>(std::lround(center.x - size.x / 2)),
                        static_cast<int>(std::lround(center.y - size.y / 2)),
                        std::max(1, static_cast<int>(std::lround(size.x))),
                        std::max(1, static_cast<int>(std::lround(size.y)))};
    renderer_.OutlineRect(box, kMissingColor);
    // Takes the part after the last slash. Without a slash rfind gives npos, and npos + 1 wraps to
    // 0, which keeps the whole name: "ui/coin" and "coin" both show "co".
    const std::string_view own = std::string_view(name).substr(name.rfind('/') + 1);
    // Half the shorter side, but no less than 8 pixels: a 60 x 40 box gets letters 20 high.
    const float height = std::max(8.0f, std::min(size.x, size.y) / 2);
    renderer_.DrawText(own.substr(0, 2), center - Vec2{0, height / 2}, height, kMissingColor,
                       TextAlign::Center);
}

}  // namespace engine
