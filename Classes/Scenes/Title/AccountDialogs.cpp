/*
 * Supplies what differs between the account dialogs: the layout, the buttons, the request and what
 * is stored after a success. LoginLayer logs in, while Register and the CreateAccountLayer derived
 * from it send a registration; the base class drives them through send() and remember().
 * LoginLayer and CreateAccountLayer lead to each other by replaceWith().
 */
#include "Classes/Scenes/Title/AccountDialogs.h"

#include "Classes/Manager/Account.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "engine/resources/UserSettings.h"

namespace tarvo {

LoginLayer* LoginLayer::read() {
    return LayoutReaderHelper::createLayer<LoginLayer>("loginLayer");
}

void LoginLayer::bind(Binder& b) {
    // The base binds the labels. Without them no text field is made, and submit() has nothing to
    // index.
    AccountDialog::bind(b);
    b.control("OnLoginBtnClick", &LoginLayer::submit);
    b.control("OnCanelBtnClick", &LoginLayer::OnCanelBtnClick);
    b.control("OnCreateAccountBtnClick", &LoginLayer::OnCreateAccountBtnClick);
}

std::string LoginLayer::currentAccount() const {
    // The name kept by an earlier login or registration goes before the checked one, which the
    // other dialogs show.
    const std::string stored = Account::storedName();
    return stored.empty() ? Account::checkedName() : stored;
}

void LoginLayer::send(const FormCallback& done, const std::string& account, const std::string& password) {
    HttpNetworkManager::requsetLoginNew(done, account, password);
}

std::string LoginLayer::remember(const std::string& account, const JsonValue& playerData) {
    UserSettings::shared().setString(Account::kNameSetting, account);
    UserSettings::shared().setString(Account::kUuidSetting, playerData["uuid"].asString());
    return account;
}

void LoginLayer::OnCreateAccountBtnClick() {
    replaceWith(CreateAccountLayer::read());
}

Register* Register::read() {
    return LayoutReaderHelper::createLayer<Register>("register");
}

void Register::bind(Binder& b) {
    AccountDialog::bind(b);
    b.control("OnRegister", &Register::submit);
    b.control("OnCanel", &Register::OnCanel);
}

void Register::send(const FormCallback& done, const std::string& account, const std::string& password) {
    HttpNetworkManager::requestRegisterAccount(done, account, password);
}

// Keeps only the name, whereas a login stores the uuid of the player data too.
std::string Register::remember(const std::string& account, const JsonValue&) {
    UserSettings::shared().setString(Account::kNameSetting, account);
    return account;
}

CreateAccountLayer* CreateAccountLayer::read() {
    return LayoutReaderHelper::createLayer<CreateAccountLayer>("createAccountID");
}

}  // namespace tarvo
