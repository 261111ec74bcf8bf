// The map's online pieces: the sign-in, the player's picture and name, and
// the friends beside the levels they reached.
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/Settings.h"
#include "game/online/ApiManager.h"
#include "game/online/AvatarDownloader.h"
#include "game/progress/UserData.h"
#include "game/screens/MapSelectionController.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {
namespace {

// The limit ShowFriends checks before it hands out slot numbers, which keeps the index into
// kFriendNames within 0 to 2.
constexpr std::size_t kFriendSlots = 3;
// Holds the addresses of the Settings names rather than copies, so filling this table does not
// read those strings during static initialisation.
const std::string* const kFriendNames[kFriendSlots] = {&Settings::MapFriend1, &Settings::MapFriend2,
                                                       &Settings::MapFriend3};
const std::string kAvatarImage = "Avatar";

}  // namespace

// Clearing isSetAvatar lets the next ShowSignIn fetch the picture again; the friends are asked for
// here whatever friendsAsked_ says.
void MapSelectionController::ShowSignedInProgress() {
    isSetAvatar = false;
    SettingLevelBtn();
    GetFriendHightestLevel();
}

// Can run repeatedly: the name is written only when it differs, friendsAsked_ holds back a second
// friends request and isSetAvatar a second download.
void MapSelectionController::ShowSignIn() {
    const UserData& user = UserData::Instance();
    const bool signedIn = user.IsFBLogin();
    if (loginFBBtn) loginFBBtn->SetActive(!signedIn);
    if (avatar) avatar->gameObject().SetActive(signedIn);
    if (username) {
        username->gameObject().SetActive(signedIn && !user.Username().empty());
        if (signedIn && username->text() != user.Username()) username->SetText(user.Username());
    }
    if (signedIn && !friendsAsked_) GetFriendHightestLevel();
    // The picture's address comes with the server login.
    if (!signedIn || isSetAvatar || user.AvatarUrl().empty() || !avatar) return;
    // Set before the download starts, so calls made while it is still running do not start
    // another.
    isSetAvatar = true;
    engine::GameObject* child =
        SceneObjectHelper::FindInChildren(avatar->gameObject(), kAvatarImage);
    // The picture may arrive after the map is gone, so the callback keeps a reference it can test
    // instead of the bare pointer.
    engine::Ref<engine::Image> image(child ? child->GetComponent<engine::Image>() : nullptr);
    AvatarDownloader::Instance()->Download(user.AvatarUrl(), [image](const AvatarPicture& picture) {
        if (image && picture.sprite) image->SetSprite(*picture.sprite);
    });
}

void MapSelectionController::GetFriendHightestLevel() {
    ApiManager* api = ApiManager::Instance();
    if (!api) return;
    // Remembers whether the player was signed in when asking. A request made while signed out
    // leaves it false, so ShowSignIn asks again after the sign-in.
    friendsAsked_ = UserData::Instance().IsFBLogin();
    engine::Ref<MapSelectionController> self(this);
    StartRoutine(
        api->GetFriendHightestLevel([self](std::shared_ptr<ApiFriendHightestLevelResult> result) {
            if (!result) return;
            if (result->Code != Settings::SuccessCode) {
                engine::Log::Info("No friends' levels: " + result->Message);
                return;
            }
            if (self) self->ShowFriends(*result);
        }));
}

void MapSelectionController::ShowFriends(const ApiFriendHightestLevelResult& result) {
    for (const ApiFriendHightestLevelHashtable& entry : result.Data) {
        // More friends than slots show none: the level would be crowded.
        if (entry.Friends.empty() || entry.Friends.size() > kFriendSlots) continue;
        // Levels count from 1 and buttons from 0, so level 5 looks up button 4; a level without a
        // button is passed over.
        engine::GameObject* button = MapButtonAt(entry.Level - 1);
        if (!button) continue;
        for (std::size_t i = 0; i < entry.Friends.size(); ++i)
            ShowFriend(*button, static_cast<int>(i), entry.Friends[i]);
    }
}

void MapSelectionController::ShowFriend(engine::GameObject& button, int slot,
                                        const ApiFriendHightestLevel& friendEntry) {
    engine::GameObject* place =
        SceneObjectHelper::FindInChildren(button, *kFriendNames[static_cast<std::size_t>(slot)]);
    if (!place) return;
    // The place shows at once, before its picture has arrived. Where the content object or its
    // renderer is missing, the callback finds an empty reference and changes nothing.
    place->SetActive(true);
    engine::GameObject* content =
        SceneObjectHelper::FindInChildren(*place, Settings::FriendAvatarContent);
    engine::Ref<engine::SpriteRenderer> picture(
        content ? content->GetComponent<engine::SpriteRenderer>() : nullptr);
    AvatarDownloader::Instance()->Download(friendEntry.FriendAvatar,
                                           [picture](const AvatarPicture& downloaded) {
                                               if (picture && downloaded.sprite)
                                                   picture->SetSprite(*downloaded.sprite);
                                           });
}

}  // namespace taptail
