#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/online/NetworkSocialSdk.h"
#include "game/screens/PopupAnim.h"

namespace taptail {

// The social network's sign-in dialog: a name, a password and a sign-in
// button. A refused sign-in is shown in the popup and may be tried again;
// the popup closes once signed in, or when the player closes it, which
// cancels the sign-in. With the account list on (taptail play --dev), the
// network's accounts are listed and a tap on one puts its name in the name
// field.
class PopupSignIn : public PopupAnim {
  public:
    static inline const std::string kNameField = "NameField";
    static inline const std::string kPasswordField = "PasswordField";
    static inline const std::string kSignInButton = "SignInButton";
    static inline const std::string kErrorLabel = "SignInError";
    // The account buttons are AccountButton1, AccountButton2...
    static inline const std::string kAccountButton = "AccountButton";
    static inline const std::string kEnterName = "Enter your name.";
    static inline const std::string kSigningIn = "Signing in...";

    // Set by taptail play --dev.
    static inline bool accountListEnabled = false;

    engine::Ref<engine::InputField> nameField;
    engine::Ref<engine::InputField> passwordField;
    engine::Ref<engine::Text> errorText;
    engine::Ref<engine::Button> signInButton;
    std::vector<engine::Ref<engine::Button>> accountButtons;

    // Empties the password and the message and focuses the first empty
    // field; what the player enters goes to `submit`.
    void Show(NetworkSocialSdk::Submit submit);
    void SignIn();
    // Cancels the sign-in and closes.
    void ClosePopup();
    // Fills in the name of the account list's entry.
    void PickAccount(std::size_t index);

  protected:
    void OnCloseButton() override { ClosePopup(); }
    // Hidden another way (a new scene hides every popup): the sign-in it
    // still waits for is cancelled, so the login answers.
    void OnDisable() override;

  private:
    void ShowMessage(const std::string& message);
    void ShowAccounts(const std::vector<std::string>& names);
    void Answered(const std::string& error);
    void Cancel();

    NetworkSocialSdk::Submit submit_;
    std::vector<std::string> accounts_;
    bool waiting_ = false;
    // Tells apart the answers of attempts made in earlier showings.
    int showing_ = 0;
};

}  // namespace taptail
