#pragma once

#include <string>

namespace taptail::server {

// The stand-in social network's profile pictures: a square, mirrored five by
// five pattern in a colour, both taken from a digest of the name, so that
// every name gets its own picture and rows of a list tell apart at a glance.
class AvatarPicture {
  public:
    AvatarPicture() = delete;

    static constexpr int MinSize = 8;
    static constexpr int MaxSize = 512;

    // The picture as PNG bytes, `size` pixels square (clamped to the bounds).
    static std::string Png(const std::string& name, int size);
};

}  // namespace taptail::server
