/*
 * Turns the placeholder labels of a layout into native text fields and carries one form from input
 * to reply. submit() checks the fields and hands them to the subclass's send(); onReply() adopts
 * the session of a success, lets remember() store what the dialog keeps and puts the server list
 * in the dialog's place. An alert hides the fields until it is closed.
 */
#include "Classes/Scenes/Title/AccountDialog.h"

#include "Classes/Components/Makers.h"
#include "Classes/Constants/TouchPriority.h"
#include "Classes/Manager/Account.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Scenes/Title/SelectServerLayer.h"
#include "Classes/Utilites/FormReply.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"

namespace tarvo {
namespace {

constexpr float kKeyboardRise = 100;
constexpr float kRiseSeconds = 0.5f;

}  // namespace

void AccountDialog::bind(Binder& b) {
    b.member("m_AccountID", m_AccountID);
    b.member("m_PassWords", m_PassWords);
    b.optionalMember("m_Confirm", m_Confirm);
    b.member("m_CurID", m_CurID);
    b.member("m_Container", m_Container);
}

void AccountDialog::onLayoutLoaded() {
    swallowTouchesAt(TouchPriority::Dialog);
    // This order fixes the indexes that submit() and onReply() rely on: 0 is the account, 1 the
    // password, and the repetition comes last if the layout has one.
    for (const Label* place : {m_AccountID, m_PassWords, m_Confirm}) {
        if (!place) continue;
        auto* field = UxNativeTextField::placeOver(*place);
        field->setSecureTextEntry(place != m_AccountID);
        field->setDelegate(this);
        m_fields.emplace_back(field);
    }
}

void AccountDialog::onEnter() {
    m_CurID->setString(currentAccount());
}

void AccountDialog::onTextFieldAttachWithIME(UxNativeTextField*) {
    // Both moves are relative, so each rise needs its fall for the container to end where it
    // began: 100 up, then 100 down.
    m_Container->runAction(Act::moveBy(kRiseSeconds, {0, kKeyboardRise}));
}

void AccountDialog::onTextFieldDetachWithIME(UxNativeTextField*) {
    m_Container->runAction(Act::moveBy(kRiseSeconds, {0, -kKeyboardRise}));
}

std::string AccountDialog::currentAccount() const {
    return Account::checkedName();
}

void AccountDialog::submit() {
    const std::string account = m_fields[0]->string();
    const std::string password = m_fields[1]->string();
    // With two fields back() is the password itself and the comparison passes; with three it is
    // the repetition.
    if (account.empty() || password.empty() || password != m_fields.back()->string()) {
        return showAlert("login_hint2");
    }
    send({this, &AccountDialog::onReply}, account, password);
    GameManager::sharedGameManager().addLoading();
}

void AccountDialog::onReply(const HttpResponse& response) {
    GameManager::sharedGameManager().removeLoading();
    const FormReply reply(response);
    if (!reply.ok()) return showAlert(reply.errorKey());
    Account::adopt(reply.json());
    const std::string shownName = remember(m_fields[0]->string(), reply.data()["player_data"]);
    // A dialog that was closed while the request was out has no parent and opens no list. If the
    // list cannot be opened, the dialog stays.
    if (parent() && SelectServerLayer::showOn(*parent(), shownName)) removeFromParent();
}

void AccountDialog::showAlert(std::string_view textKey) {
    GameManager::sharedGameManager().addAlert(textKey, {this, &AccountDialog::OnAddAlertClose});
    for (UxNativeTextField* field : m_fields) {
        field->detachWithIME();  // or the keys would go on into a text that cannot be seen
        field->setVisible(false);
    }
}

void AccountDialog::OnAddAlertClose() {
    for (Node* field : m_fields) field->setVisible(true);
}

void AccountDialog::replaceWith(Node* dialog) {
    if (!dialog) return;
    // The new dialog is added first, because this one no longer has a parent to add it to once it
    // is removed.
    addPopup(*parent(), dialog);
    removeFromParent();
}

}  // namespace tarvo
