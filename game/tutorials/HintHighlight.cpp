/*
 * Marks a hint's targets with pulsing pictures that keep to their places on the canvas. Build
 * pairs each target with a picture under one hidden root; Show activates the root, places the
 * rings and starts their pulses, and Hide undoes this. Place runs again on every LateUpdate, so
 * rings follow moving targets.
 */
#include "game/tutorials/HintHighlight.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/PopupLayout.h"
#include "game/tutorials/TutorialCanvas.h"

namespace taptail {
namespace {

// A ring grows from 1 to 1.15 in 0.6 seconds and shrinks back in the next 0.6, over and over.
constexpr float kHighlightPulseScale = 1.15f;
constexpr float kHighlightPulseSeconds = 0.6f;

}  // namespace

HintHighlight& HintHighlight::Build(engine::GameObject& panel, const std::string& name,
                                    const std::vector<engine::GameObject*>& targets,
                                    const std::string& sprite) {
    engine::GameObject& root = PopupLayout::Element(panel, name, {0, 0}, {0, 0});
    auto& highlight = root.AddComponent<HintHighlight>();
    for (engine::GameObject* target : targets) {
        // Null targets get no ring, so rings_ can be shorter than targets, or empty.
        if (!target) continue;
        engine::Image& ring =
            PopupLayout::Picture(root, "Ring", sprite, {0, 0}, {kRingSize, kRingSize});
        // Keeps the ring from catching touches meant for the button it surrounds.
        ring.raycastTarget = false;
        highlight.rings_.push_back({target, &ring.gameObject()});
    }
    root.SetActive(false);
    return highlight;
}

void HintHighlight::Show() {
    gameObject().SetActive(true);
    Place();
    for (const Ring& ring : rings_) {
        if (!ring.ring) continue;
        // Calling Show twice would otherwise leave two endless pulses working on one ring.
        engine().tweens().KillTarget(*ring.ring);
        engine()
            .tweens()
            .Scale(*ring.ring, {kHighlightPulseScale, kHighlightPulseScale, 1},
                   kHighlightPulseSeconds)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetUpdate(true);
    }
}

void HintHighlight::Hide() {
    for (const Ring& ring : rings_)
        if (ring.ring) {
            engine().tweens().KillTarget(*ring.ring);
            // A killed pulse can stop anywhere up to 1.15, so the scale is put back for the next
            // Show.
            ring.ring->transform().SetLocalScale({1, 1, 1});
        }
    gameObject().SetActive(false);
}

void HintHighlight::Place() {
    for (const Ring& ring : rings_) {
        if (!ring.ring) continue;
        // Checked on each call, so a ring hidden with its inactive target returns when the target
        // is active again.
        const bool there = ring.target && ring.target->activeInHierarchy();
        ring.ring->SetActive(there);
        if (!there) continue;
        // Interface elements are ringed where they are laid out, board
        // objects where the camera shows them.
        const bool element = ring.target->GetComponent<engine::RectTransform>() != nullptr;
        if (auto* rect = ring.ring->GetComponent<engine::RectTransform>())
            rect->anchoredPosition =
                element ? TutorialCanvas::FromElement(engine(), *ring.target)
                        : TutorialCanvas::FromWorld(engine(), ring.target->transform().position());
    }
}

}  // namespace taptail
