/*
 * Splits a frame's draw calls into those taken from a stored layer and those drawn after it. Place
 * runs Assign against the kept layer and against the previous frame, then chooses between keeping
 * the layer, replacing it and using none. Both layer_ and previous_ carry over between calls, so
 * Place expects one call per frame, in order.
 */
#include "engine/render/StaticLayer.h"

#include <bit>
#include <cstdint>
#include <unordered_map>

namespace engine {
namespace {

// Fewer repeated calls than this are not worth a layer.
constexpr std::size_t kLeastCalls = 8;

// Rectangles that merely touch do not overlap: one ending at x 10 and one starting there share no
// pixel.
bool Overlaps(const PixelRect& a, const PixelRect& b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w &&
           a.y < b.y + b.h && b.y < a.y + a.h;
}

// Fields such as the angle and tint are left out: calls differing only there share a hash, and
// operator== tells them apart.
struct CallHash {
    std::size_t operator()(const StaticLayer::Call& call) const {
        std::size_t hash = static_cast<std::size_t>(call.kind);
        const auto mix = [&hash](std::uint64_t value) {
            hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
        };
        const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
        const SpriteQuad& q = call.quad;
        mix(static_cast<std::uint64_t>(q.texture));
        // Narrowing y to 32 unsigned bits first keeps a negative value from spreading its sign
        // into the half that holds x.
        mix((static_cast<std::uint64_t>(q.source.x) << 32) ^ static_cast<std::uint32_t>(q.source.y));
        mix((static_cast<std::uint64_t>(bits(q.center.x)) << 32) ^ bits(q.center.y));
        mix((static_cast<std::uint64_t>(bits(q.size.x)) << 32) ^ bits(q.size.y));
        mix((static_cast<std::uint64_t>(call.rect.x) << 32) ^ static_cast<std::uint32_t>(call.rect.y));
        mix((static_cast<std::uint64_t>(bits(call.color.r)) << 32) ^ bits(call.color.a));
        return hash;
    }
};

}  // namespace

bool StaticLayer::Call::operator==(const Call& other) const {
    const SpriteQuad& a = quad;
    const SpriteQuad& b = other.quad;
    return kind == other.kind && rect == other.rect && color == other.color &&
           a.texture == b.texture && a.source == b.source && a.center == b.center &&
           a.size == b.size && a.angleDegrees == b.angleDegrees && a.flipX == b.flipX &&
           a.flipY == b.flipY && a.tint == b.tint;
}

bool StaticLayer::Assign(const std::vector<Call>& calls, const std::vector<Call>& reference,
                         Plan& plan) {
    plan = {};
    std::unordered_map<Call, int, CallHash> left;
    // Counts repeats: if the reference holds a fill twice and the frame three times, at most two
    // go to the layer.
    for (const Call& call : reference) ++left[call];
    std::vector<PixelRect> outside;  // footprints of the calls drawn after the layer so far
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const Call& call = calls[i];
        auto found = left.find(call);
        bool covered = false;
        if (found != left.end() && found->second > 0)
            for (const PixelRect& rect : outside)
                if (Overlaps(rect, call.footprint)) {
                    // The layer is drawn before all the rest, so taking this call into it would
                    // put it beneath an earlier call that it should cover.
                    covered = true;
                    break;
                }
        if (found != left.end() && found->second > 0 && !covered) {
            --found->second;
            plan.layer.push_back(i);
        } else {
            plan.rest.push_back(i);
            outside.push_back(call.footprint);
        }
    }
    return !calls.empty() && calls.front().kind == Kind::Clear && !plan.layer.empty() &&
           plan.layer.front() == 0;
}

StaticLayer::Plan StaticLayer::Place(const std::vector<Call>& calls) {
    Plan kept;
    // Every call of the layer must still be in the frame, as one that has gone cannot be taken
    // back out of the drawn pixels.
    const bool keeps = !layer_.empty() && Assign(calls, layer_, kept) &&
                       kept.layer.size() == layer_.size();
    Plan fresh;
    const bool repeats = Assign(calls, previous_, fresh) && fresh.layer.size() >= kLeastCalls;
    previous_ = calls;
    // The kept layer serves until enough more calls would join a new one.
    if (keeps && (!repeats || fresh.layer.size() < kept.layer.size() + kLeastCalls)) return kept;
    if (!repeats) {
        layer_.clear();
        Plan inOrder;
        for (std::size_t i = 0; i < calls.size(); ++i) inOrder.rest.push_back(i);
        return inOrder;
    }
    layer_.clear();
    for (std::size_t i : fresh.layer) layer_.push_back(calls[i]);
    fresh.redraw = true;
    return fresh;
}

void StaticLayer::Forget() {
    // previous_ stays, so the very next frame can already plan a new layer.
    layer_.clear();
}

}  // namespace engine
