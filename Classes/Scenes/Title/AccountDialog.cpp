#include "Classes/Scenes/Title/AccountDialog.h"

#include "Classes/Components/Popups.h"
#include "Classes/Constants/TouchPriority.h"
#include "Classes/Manager/Account.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Scenes/Title/SelectServerLayer.h"
#include "Classes/Utilites/FormReply.h"
#include "engine/scene/Label.h"
#include "libs/UIExt/UxNativeTextField.h"

namespace tarvo {
namespace {

UxNativeTextField* addFieldOver(const Label& place, bool secure) {
    auto* field = create<UxNativeTextField>(" ", place.dimensions(), HAlign::Left, place.fontName(), place.fontSize());
    field->setPosition(place.position());
    field->setAnchor(place.anchor());
    field->setColor(place.color());
    field->setSecureTextEntry(secure);
    place.parent()->addChild(field);
    return field;
}

}  // namespace

void AccountDialog::bind(Binder& b) {
    b.member("m_AccountID", m_AccountID);
    b.member("m_PassWords", m_PassWords);
    b.optionalMember("m_Confirm", m_Confirm);
    b.member("m_CurID", m_CurID);
}

void AccountDialog::onLayoutLoaded() {
    swallowTouchesAt(TouchPriority::Dialog);
    m_fields = {addFieldOver(*m_AccountID, false), addFieldOver(*m_PassWords, true)};
    if (m_Confirm) m_fields.emplace_back(addFieldOver(*m_Confirm, true));
}

void AccountDialog::onEnter() {
    m_CurID->setString(currentAccount());
}

std::string AccountDialog::currentAccount() const {
    return Account::checkedName();
}

void AccountDialog::submit() {
    const std::string account = m_fields[0]->text();
    const std::string password = m_fields[1]->text();
    if (account.empty() || password.empty() || password != m_fields.back()->text()) return showAlert("login_hint2");
    send({this, &AccountDialog::onReply}, account, password);
    GameManager::sharedGameManager().addLoading();
}

void AccountDialog::onReply(const HttpResponse& response) {
    GameManager::sharedGameManager().removeLoading();
    const FormReply reply(response);
    if (!reply.ok()) return showAlert(reply.errorKey());
    Account::adopt(reply.json());
    const std::string shownName = remember(m_fields[0]->text(), reply.data()["player_data"]);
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
