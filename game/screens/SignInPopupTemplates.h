#pragma once

#include <string>

#include "engine/scene/Prefab.h"

namespace taptail {

// The template of the social network's sign-in popup, kept in the scene
// like the other menus and tagged "MenuPopup". Its account list is built
// only for a development run (PopupSignIn::accountListEnabled).
class SignInPopupTemplates {
  public:
    SignInPopupTemplates() = delete;

    static inline const std::string kFieldSprite = "UI/Popup/TextField";
    static constexpr int kAccountButtons = 4;

    static engine::Prefab SignIn();
};

}  // namespace taptail
