#include "Classes/Scenes/Title/AccountDialog.h"

#include "Classes/Components/Makers.h"
#include "Classes/Constants/TouchPriority.h"
#include "Classes/Manager/Account.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Scenes/Title/SelectServerLayer.h"
#include "Classes/Utilites/FormReply.h"
#include "engine/scene/Label.h"
#include "libs/UIExt/UxNativeTextField.h"

namespace tarvo {

void AccountDialog::bind(Binder& b) {
    b.member("m_AccountID", m_AccountID);
    b.member("m_PassWords", m_PassWords);
    b.optionalMember("m_Confirm", m_Confirm);
    b.member("m_CurID", m_CurID);
}

void AccountDialog::onLayoutLoaded() {
    swallowTouchesAt(TouchPriority::Dialog);
    for (const Label* place : {m_AccountID, m_PassWords, m_Confirm}) {
        if (!place) continue;
        m_fields.emplace_back(UxNativeTextField::placeOver(*place))->setSecureTextEntry(place != m_AccountID);
    }
}

void AccountDialog::onEnter() {
    m_CurID->setString(currentAccount());
}

std::string AccountDialog::currentAccount() const {
    return Account::checkedName();
}

void AccountDialog::submit() {
    const std::string account = m_fields[0]->string();
    const std::string password = m_fields[1]->string();
    if (account.empty() || password.empty() || password != m_fields.back()->string())
        return showAlert("login_hint2");
    send({this, &AccountDialog::onReply}, account, password);
    GameManager::sharedGameManager().addLoading();
}

void AccountDialog::onReply(const HttpResponse& response) {
    GameManager::sharedGameManager().removeLoading();
    const FormReply reply(response);
    if (!reply.ok()) return showAlert(reply.errorKey());
    Account::adopt(reply.json());
    const std::string shownName = remember(m_fields[0]->string(), reply.data()["player_data"]);
    if (parent() && SelectServerLayer::showOn(*parent(), shownName)) removeFromParent();
}

void AccountDialog::showAlert(std::string_view textKey) {
    GameManager::sharedGameManager().addAlert(textKey, {this, &AccountDialog::OnAddAlertClose});
    for (Node* field : m_fields) field->setVisible(false);
}

void AccountDialog::OnAddAlertClose() {
    for (Node* field : m_fields) field->setVisible(true);
}

void AccountDialog::replaceWith(Node* dialog) {
    if (!dialog) return;
    addPopup(*parent(), dialog);
    removeFromParent();
}

}  // namespace tarvo
