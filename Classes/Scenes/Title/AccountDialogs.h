// The dialogs of the game's own accounts, which are an alternative to the channel's login.
#pragma once

#include "Classes/Scenes/Title/AccountDialog.h"

namespace tarvo {

class LoginLayer final : public AccountDialog {
public:
    static LoginLayer* read();

private:
    void bind(Binder& b) override;
    std::string currentAccount() const override;
    void send(const FormCallback& done, const std::string& account, const std::string& password) override;
    std::string remember(const std::string& account, const JsonValue& playerData) override;
    void OnCanelBtnClick() { removeFromParent(); }
    void OnCreateAccountBtnClick();
};

// Gives a visitor's account a name and a password.
class Register : public AccountDialog {
public:
    static Register* read();

private:
    void bind(Binder& b) final;
    void send(const FormCallback& done, const std::string& account, const std::string& password) final;
    std::string remember(const std::string& account, const JsonValue& playerData) override;
    virtual void OnCanel() { removeFromParent(); }
};

// The same form for a new player. Its cancel button leads to the login dialog.
class CreateAccountLayer final : public Register {
public:
    static CreateAccountLayer* read();

private:
    std::string remember(const std::string&, const JsonValue&) override { return {}; }
    void OnCanel() override { replaceWith(LoginLayer::read()); }
};

}  // namespace tarvo
