/*
 * Passes the entered name and password to the submit callback and keeps the popup open until a
 * sign-in succeeds or is given up. Show stores the callback, SignIn calls it with the credentials,
 * and Answered either closes the popup or lets the player try again. Calling the callback with
 * nullopt cancels the sign-in. waiting_ blocks a second attempt while one is unanswered, and
 * showing_ ties an answer to the showing it was sent from.
 */
#include "game/screens/PopupSignIn.h"

#include <cctype>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/online/SocialSdk.h"

namespace taptail {

void PopupSignIn::Show(NetworkSocialSdk::Submit submit) {
    // A sign-in still waiting on this popup gives way to the new one.
    Cancel();
    submit_ = std::move(submit);
    // Cancel leaves waiting_ as it was, so it is cleared here; otherwise SignIn would ignore the
    // player after a showing that closed mid-request.
    waiting_ = false;
    ShowMessage("");
    if (passwordField) passwordField->SetText("");
    if (signInButton) signInButton->interactable = true;
    ShowAccounts({});
    if (accountListEnabled)
        if (auto* network = dynamic_cast<NetworkSocialSdk*>(&SocialSdk::Current())) {
            engine::Ref<PopupSignIn> self(this);
            network->ListAccounts([self](const std::vector<std::string>& names) {
                if (self) self->ShowAccounts(names);
            });
        }
    const bool named = nameField && !nameField->text().empty();
    if (engine::InputField* first = named ? passwordField.Get() : nameField.Get()) first->Focus();
}

void PopupSignIn::SignIn() {
    if (waiting_ || !submit_ || !nameField || !passwordField) return;
    if (nameField->text().empty()) {
        ShowMessage(kEnterName);
        nameField->Focus();
        return;
    }
    waiting_ = true;
    if (signInButton) signInButton->interactable = false;
    ShowMessage(kSigningIn);
    engine::Ref<PopupSignIn> self(this);
    // Cancel raises showing_: an attempt sent at showing 3 and answered after a close finds 4 and
    // leaves the popup alone.
    const int showing = showing_;
    submit_(NetworkSocialSdk::Credentials{nameField->text(), passwordField->text()},
            [self, showing, submit = submit_](const std::string& error) {
                if (self && self->showing_ == showing) {
                    self->Answered(error);
                    return;
                }
                // Closed meanwhile: a refusal ends the sign-in.
                if (!error.empty()) submit(std::nullopt, nullptr);
            });
}

void PopupSignIn::Answered(const std::string& error) {
    waiting_ = false;
    if (signInButton) signInButton->interactable = true;
    if (error.empty()) {
        // Dropped before closing, so a later Cancel, such as the one in OnDisable, finds nothing
        // to cancel after a success.
        submit_ = nullptr;
        DeactivePopupAnim(gameObject());
        return;
    }
    // The network's reason, made a sentence for the player.
    std::string message = error;
    // A reason such as "wrong name" is shown as "Wrong name."
    if (!message.empty()) message[0] = static_cast<char>(std::toupper(message[0]));
    ShowMessage(message + ".");
    if (passwordField) {
        passwordField->SetText("");
        passwordField->Focus();
    }
}

void PopupSignIn::ClosePopup() {
    if (!ClaimButtonClick()) return;
    Cancel();
    DeactivePopupAnim(gameObject());
}

void PopupSignIn::OnDisable() {
    Cancel();
}

void PopupSignIn::Cancel() {
    // A sign-in in flight may still succeed; its refusal cancels then.
    if (NetworkSocialSdk::Submit submit = std::move(submit_); submit && !waiting_)
        submit(std::nullopt, nullptr);
    ++showing_;
}

void PopupSignIn::PickAccount(std::size_t index) {
    // An index without a name behind it is ignored, as there may be more buttons than names.
    if (index >= accounts_.size() || !nameField) return;
    nameField->SetText(accounts_[index]);
    if (passwordField) passwordField->Focus();
}

void PopupSignIn::ShowMessage(const std::string& message) {
    if (errorText) errorText->SetText(message);
}

void PopupSignIn::ShowAccounts(const std::vector<std::string>& names) {
    accounts_ = names;
    // With two names and five buttons, the first two buttons are shown and the other three hidden;
    // names beyond the last button are not listed.
    for (std::size_t i = 0; i < accountButtons.size(); ++i) {
        engine::Button* button = accountButtons[i].Get();
        if (!button) continue;
        const bool shown = i < names.size();
        button->gameObject().SetActive(shown);
        if (!shown) continue;
        if (auto* caption = button->gameObject().GetComponentInChildren<engine::Text>())
            caption->SetText(names[i]);
    }
}

}  // namespace taptail
