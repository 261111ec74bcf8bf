#include "game/online/LeaderboardPanelScore.h"

#include "game/online/AvatarDownloader.h"

namespace taptail {
namespace {

// Characters, not bytes, so a name is never cut inside one.
std::string Shortened(const std::string& name) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        if ((static_cast<unsigned char>(name[at]) & 0xC0) == 0x80) continue;
        if (++characters > LeaderboardPanelScore::kNameCharacters)
            return name.substr(0, at) + "\u2026";
    }
    return name;
}

}  // namespace

void LeaderboardPanelScore::SetData(const ScrollerData& data) {
    if (username) username->SetText(Shortened(data.name));
    if (score) score->SetText(data.score);
    if (rank) rank->SetText(data.rank);
}

void LeaderboardPanelScore::SetImage(const engine::Sprite& texture) {
    if (avatar) avatar->SetSprite(texture);
}

void LeaderboardPanelScore::SetDefaultImage() {
    if (!avatar) return;
    avatar->sprite = defaultImage;
    avatar->texture.reset();
}

void LeaderboardPanelScore::SetAttribute(int rankID, const std::string& avatarUrl,
                                         const std::string& name, int value) {
    SetData({std::to_string(rankID), name, avatarUrl, std::to_string(value), std::nullopt});
    LoadImage(avatarUrl);
}

void LeaderboardPanelScore::LoadImage(const std::string& url) {
    AvatarDownloader* downloader = AvatarDownloader::Instance();
    if (!downloader) return;
    downloader->Download(url, [self = engine::Ref<LeaderboardPanelScore>(this)](
                                  const AvatarPicture& picture) {
        if (!self) return;
        if (!picture.addressFound)
            self->SetDefaultImage();
        else if (picture.sprite)
            self->SetImage(*picture.sprite);
    });
}

}  // namespace taptail
