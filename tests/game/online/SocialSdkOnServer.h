#pragma once

#include <memory>
#include <optional>

#include "game/online/NetworkSocialSdk.h"
#include "game/online/SocialSdk.h"
#include "support/SocialServer.h"

namespace taptail::testing {

// Puts in use the game's SDK for the server's social network. Its sign-in
// dialog answers with `credentials` as they stand when it shows (none: the
// player cancels it); `shown`, when given, counts the dialogs.
inline NetworkSocialSdk& UseSocialSdk(
    const SocialServer& server, const std::optional<NetworkSocialSdk::Credentials>& credentials,
    int* shown = nullptr) {
    auto sdk = std::make_unique<NetworkSocialSdk>(
        server.url() + "/social", [&credentials, shown](const NetworkSocialSdk::Submit& submit) {
            if (shown) ++*shown;
            submit(credentials, nullptr);
        });
    NetworkSocialSdk& used = *sdk;
    SocialSdk::Use(std::move(sdk));
    return used;
}

}  // namespace taptail::testing
