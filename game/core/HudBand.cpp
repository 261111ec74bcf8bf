/*
 * Lays out the HUD band in screen pixels and works out the camera that fits the board between the
 * band and the prompt strip. Build creates the canvas and puts each element on it through Place,
 * which turns pixels into canvas units; LevelHud uses Place too, to add its controls to the same
 * canvas.
 */
#include "game/core/HudBand.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/HudLives.h"
#include "game/core/HudScore.h"

namespace taptail {
namespace {

constexpr float kScreenHeight = 960;
// 960 - 100 - 56 = 804 pixels are left for the board.
constexpr float kBoardViewHeight = kScreenHeight - HudBand::kHeight - HudBand::kPromptStripHeight;
// Reference units of the canvas per screen pixel (1080 x 1920 over 540 x 960).
constexpr float kUnitsPerPixel = 2;
// Below the popups' canvas, above the board.
constexpr int kCanvasOrder = 10;
constexpr engine::Color kSoftInk{0.78f, 0.74f, 0.95f, 1};

}  // namespace

float HudBand::ViewHalfHeight(float boardHalfHeight) {
    // Enlarges the view so that the board's own height fills just the free 804 pixels: a half
    // height of 4.02 becomes 4.02 * 960 / 804 = 4.8.
    return boardHalfHeight * kScreenHeight / kBoardViewHeight;
}

float HudBand::CameraRise(float boardHalfHeight) {
    const float worldPerPixel = 2 * ViewHalfHeight(boardHalfHeight) / kScreenHeight;
    // The free space is centred (100 - 56) / 2 = 22 pixels below the screen's centre, so the
    // camera stands that much higher than the board. For a half height of 4.02 a pixel is 0.01
    // world units, and the rise 0.22.
    return (kHeight - kPromptStripHeight) / 2 * worldPerPixel;
}

engine::GameObject& HudBand::Place(engine::GameObject& canvas, const std::string& name,
                                   engine::Vec2 centre, engine::Vec2 size) {
    engine::GameObject& element = canvas.scene().CreateObject(name, &canvas);
    auto& rect = element.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 1}, {0, 1});
    rect.pivot = {0.5f, 0.5f};
    // Anchored to the top-left corner, where canvas y grows upwards, hence the minus: the pixel
    // place (146, 66) becomes (292, -132).
    rect.anchoredPosition = {centre.x * kUnitsPerPixel, -centre.y * kUnitsPerPixel};
    rect.sizeDelta = size * kUnitsPerPixel;
    return element;
}

engine::GameObject& HudBand::Build(engine::Scene& scene, int level) {
    engine::GameObject& canvas = scene.CreateObject(kCanvasName);
    canvas.AddComponent<engine::Canvas>().sortingOrder = kCanvasOrder;
    Place(canvas, "Band", {270, kHeight / 2}, {540, kHeight}).AddComponent<engine::Image>().sprite =
        "HUD/Band";
    // Behind the prompt, so the strip reads as part of the frame.
    Place(canvas, "PromptStrip", kPrompt, {540, kPromptStripHeight})
        .AddComponent<engine::Image>()
        .sprite = "HUD/PromptStrip";

    auto& levelText =
        Place(canvas, kLevelLabelName, kLevelLabel, {108, 24}).AddComponent<engine::Text>();
    levelText.fontSize = 34;
    levelText.color = kSoftInk;
    if (level > 0) levelText.SetText("LEVEL " + std::to_string(level));

    engine::Text& score =
        HudScore::AddTo(Place(canvas, HudScore::kLabelName, kScoreLabel, {108, 40}));
    score.fontSize = 50;
    score.color = HudBand::kInk;

    HudLives::AddTo(canvas, kLives);
    return canvas;
}

}  // namespace taptail
