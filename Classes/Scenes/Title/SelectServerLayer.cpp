#include "Classes/Scenes/Title/SelectServerLayer.h"

#include "Classes/Components/Makers.h"
#include "Classes/Constants/TouchPriority.h"
#include "Classes/Manager/Account.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Scenes/Title/UpgradeLayer.h"
#include "Classes/Utilites/DatModule.h"
#include "Classes/Utilites/FormReply.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "engine/scene/Label.h"
#include "engine/widgets/ControlButton.h"
#include "libs/UIExt/UxHList.h"

namespace tarvo {
namespace {

// The one refusal of a game server that the player is told the reason for.
constexpr int kLoginRefused = 15001;

}  // namespace

SelectServerLayer* SelectServerLayer::showOn(Node& title, const std::string& accountName) {
    auto* list = openPopup<SelectServerLayer>(title, "selectServer");
    if (list && !accountName.empty()) list->SetCurIDName(accountName);
    return list;
}

void SelectServerLayer::bind(Binder& b) {
    b.member("m_CurID", m_CurID);
    b.member("m_LastServer", m_LastServer);
    b.member("m_LastServerNum", m_lastServerLabels.number);
    b.member("m_LastServerName", m_lastServerLabels.name);
    b.member("m_LastServerState", m_lastServerLabels.state);
    b.member("m_LastServerState_1", m_lastServerLabels.leftMark);
    b.member("m_LastServerState_2", m_lastServerLabels.rightMark);
    b.member("m_serverName_1", m_serverName_1);
    b.member("m_serverName_2", m_serverName_2);
    b.member("m_ServerList", m_ServerList);
    b.control("OnConfirmClick", &SelectServerLayer::OnConfirmClick);
    b.control("OnLastServerClick", &SelectServerLayer::OnLastServerClick);
}

void SelectServerLayer::onLayoutLoaded() {
    swallowTouchesAt(TouchPriority::Dialog);
    m_ServerList->setIsClippingEnabled(true);
}

void SelectServerLayer::onEnter() {
    SetCurID();
    m_ServerList->clear();

    const JsonValue& login = DatModule::sharedDatModule().loginData.get("data");
    const int lastServerId = login["last_login_server"].asInt();
    int index = 0;
    for (const JsonValue& server : login["game_server"].asArray()) {
        OnCreateServerListItem(index, server);
        if (lastServerId != 0 && server["server_id"].asInt() == lastServerId)
            SetLastServerData(index, server);
        ++index;
    }
    if (m_lastServerIndex != kNoSelection) OnLastServerClick();
    if (lastServerId == 0) hideLastServer();
}

void SelectServerLayer::SetCurID() {
    SetCurIDName(Account::checkedName());
}

void SelectServerLayer::SetCurIDName(const std::string& name) {
    m_CurID->setString(name);
}

void SelectServerLayer::OnCreateServerListItem(int index, const JsonValue& server) {
    auto* cell =
        LayoutReaderHelper::createLayer<SelectServerItem>("SelectServerItem", nullptr, m_ServerList->size());
    if (!cell) return;
    cell->setTag(index);
    m_ServerList->appendChild(cell);
    cell->revalidate(server);
}

void SelectServerLayer::SetLastServerData(int index, const JsonValue& server) {
    m_lastServerLabels.show(server);
    m_lastServerIndex = index;
}

void SelectServerLayer::hideLastServer() {
    const auto& [number, name, state, leftMark, rightMark] = m_lastServerLabels;
    for (Node* label : {number, name, state, leftMark, rightMark, m_serverName_1, m_serverName_2}) {
        label->setVisible(false);
    }
    m_LastServer->setVisible(false);
}

void SelectServerLayer::clearHighlights() {
    m_LastServer->setSelected(false);
    if (auto* cell = m_ServerList->getContentPane()->childByTag<SelectServerItem>(m_selectedIndex)) {
        cell->SetControlButtonNormal();
    }
}

void SelectServerLayer::SetClickServerItemIndex(int index) {
    clearHighlights();
    m_selectedIndex = index;
}

void SelectServerLayer::OnLastServerClick() {
    clearHighlights();
    m_LastServer->setSelected(true);
    if (m_lastServerIndex != kNoSelection) m_selectedIndex = m_lastServerIndex;
}

void SelectServerLayer::OnConfirmClick() {
    GameManager& game = GameManager::sharedGameManager();
    if (m_selectedIndex == kNoSelection) return game.addAlert("serverstatus_error");
    game.addLoading();
    HttpNetworkManager::loginGameSever({this, &SelectServerLayer::responseLoginGameSeverCompleted},
                                       m_selectedIndex);
}

void SelectServerLayer::responseLoginGameSeverCompleted(const HttpResponse& response) {
    GameManager& game = GameManager::sharedGameManager();
    game.removeLoading();
    const FormReply reply(response);
    if (!reply.ok()) {
        return game.addAlert(reply.data().asInt() == kLoginRefused ? reply.errorKey()
                                                                   : "warning_systemerror");
    }
    Account::adoptSession(reply.json());
    openPopup<UpgradeLayer>(*this, "menu_upgrade");
}

}  // namespace tarvo
