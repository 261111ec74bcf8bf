#pragma once

#include <functional>
#include <utility>

#include "engine/math/Vector.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

// Interpolates a value (float or Vec3) from where it is when the tween
// begins to an end value, through a getter and a setter. For angles the way
// can be the short one; the end written is still the one asked for.
template <class T>
class LerpTrack final : public TweenTrack {
  public:
    LerpTrack(std::function<T()> get, std::function<void(T)> set, T end,
              bool shortestAngles = false)
        : get_(std::move(get)), set_(std::move(set)), end_(end), shortestAngles_(shortestAngles) {}

    void Begin() override;
    void Apply(float progress) override;
    bool SetRelative() override {
        relative_ = true;
        return true;
    }

  private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T end_;
    bool shortestAngles_;
    bool relative_ = false;
    T from_{};
    T pathEnd_{};   // where interpolation heads (differs from finalEnd_ by whole turns)
    T finalEnd_{};  // written exactly at progress 1
};

// The end angle (degrees) reached from `from` by turning at most half a turn
// towards `to`; per axis for Euler angles.
float ShortestAngleEnd(float from, float to);
Vec3 ShortestAngleEnd(Vec3 from, Vec3 to);

extern template class LerpTrack<float>;
extern template class LerpTrack<Vec3>;

}  // namespace engine
