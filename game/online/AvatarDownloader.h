#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "game/online/CurlTransport.h"
#include "game/util/Singleton.h"

namespace taptail {

// How a player's picture download ended.
struct AvatarPicture {
    // False when the first request (the picture's address) failed.
    bool addressFound = false;
    // The picture, ready for an image; none when the second request failed.
    std::optional<engine::Sprite> sprite;
};

// Downloads players' pictures in two steps: the avatar address from the game
// server (which already holds a query) with "&redirect=false" answers
// {"data":{"url":...}}, the picture's real address, which is then fetched.
// Every call is its own download, several run at once, and each answers on
// the main thread in the frame it ends.
class AvatarDownloader : public Singleton<AvatarDownloader> {
  public:
    using Done = std::function<void(const AvatarPicture&)>;

    static inline const std::string RedirectQuery = "&redirect=false";
    // A bigger reply is not a player's picture.
    static constexpr std::size_t kMaxBytes = 1 << 20;

    void Download(const std::string& avatarUrl, Done done);
    std::size_t pending() const { return transport_.pending(); }

  protected:
    void Update() override { transport_.Poll(); }

  private:
    void FetchPicture(const std::string& pictureUrl, Done done);

    CurlTransport transport_;
};

}  // namespace taptail
