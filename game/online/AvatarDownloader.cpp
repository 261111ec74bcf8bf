/*
 * Turns an avatar address into a sprite through two chained requests on one transport. Download
 * asks for the picture's address, and its completion either reports an empty result or passes the
 * same callback to FetchPicture, which decodes the bytes. Both completions run inside the
 * transport's Poll, so nothing moves unless Update keeps being called.
 */
#include "game/online/AvatarDownloader.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/render/PngFile.h"
#include "game/util/TextureHelper.h"

namespace taptail {
namespace {

bool Succeeded(const HttpOutcome& outcome) {
    // A redirect status such as 302 counts as a failure, and a body of exactly 1048576 bytes still
    // passes.
    return outcome.responded && outcome.status == 200 &&
           outcome.body.size() <= AvatarDownloader::kMaxBytes;
}

// The picture's address in the first reply, or "" when there is none.
std::string PictureAddress(const std::string& body) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which fails
    // the is_object test below.
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_object()) return "";
    const nlohmann::json& url = reply["data"].value("url", nlohmann::json());
    return url.is_string() ? url.get<std::string>() : "";
}

}  // namespace

void AvatarDownloader::Download(const std::string& avatarUrl, Done done) {
    HttpCall call{"GET", avatarUrl + RedirectQuery, {}, {}};
    transport_.Send(call, [this, avatarUrl, done](const HttpOutcome& outcome) {
        const std::string picture = Succeeded(outcome) ? PictureAddress(outcome.body) : "";
        if (picture.empty()) {
            engine::Log::Info("No picture address for " + avatarUrl);
            if (done) done({});
            return;
        }
        FetchPicture(picture, done);
    });
}

void AvatarDownloader::FetchPicture(const std::string& pictureUrl, Done done) {
    transport_.Send({"GET", pictureUrl, {}, {}}, [pictureUrl, done](const HttpOutcome& outcome) {
        AvatarPicture result;
        result.addressFound = true;
        engine::PixelImage pixels;
        if (Succeeded(outcome) && engine::DecodePicture(outcome.body, pixels))
            result.sprite = TextureHelper::ToSprite(std::move(pixels), "Avatar:" + pictureUrl);
        else
            engine::Log::Info("Cannot download the picture " + pictureUrl);
        if (done) done(result);
    });
}

}  // namespace taptail
