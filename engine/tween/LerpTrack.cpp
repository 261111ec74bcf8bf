#include "engine/tween/LerpTrack.h"

#include <cmath>

namespace engine {

float ShortestAngleEnd(float from, float to) {
    float delta = std::remainder(to - from, 360.0f);  // in [-180, 180]
    if (delta <= -180.0f) delta += 360.0f;            // a half turn goes the positive way
    return from + delta;
}

Vec3 ShortestAngleEnd(Vec3 from, Vec3 to) {
    return {ShortestAngleEnd(from.x, to.x), ShortestAngleEnd(from.y, to.y),
            ShortestAngleEnd(from.z, to.z)};
}

template <class T>
void LerpTrack<T>::Begin() {
    from_ = get_();
    finalEnd_ = relative_ ? from_ + end_ : end_;
    // A relative turn goes the way it was asked, however far.
    pathEnd_ = shortestAngles_ && !relative_ ? ShortestAngleEnd(from_, finalEnd_) : finalEnd_;
}

template <class T>
void LerpTrack<T>::Apply(float progress) {
    if (progress == 1) {
        set_(finalEnd_);
    } else if (progress == 0) {
        set_(from_);
    } else {
        set_(from_ + (pathEnd_ - from_) * progress);
    }
}

template class LerpTrack<float>;
template class LerpTrack<Vec3>;

}  // namespace engine
