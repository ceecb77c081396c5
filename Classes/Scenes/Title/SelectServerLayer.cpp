/*
 * Lists the game servers of the login reply and logs in to the chosen one. onEnter() lays out an
 * empty place per server, and fillPlacesInView() moves a pool of cells among the places in view;
 * m_servers, the places and the cells' tags share one index. m_selectedIndex is what the confirm
 * button sends, and m_highlightedIndex is the cell to show as selected. The two differ while the
 * shortcut to the last server is in use.
 */
#include "Classes/Scenes/Title/SelectServerLayer.h"

#include <algorithm>
#include <cmath>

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
    // onEnter() writes the checked name into the same label, so a name given here lasts only if it
    // is set after that.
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
    // The places and the pool are dropped together, since the old cells hang in the old places and
    // the indexes start at 0 again.
    m_ServerList->clear();
    m_cells.clear();

    const JsonValue& login = DatModule::sharedDatModule().loginData.get("data");
    const int lastServerId = login["last_login_server"].asInt();
    m_servers = login["game_server"].asArray();
    int index = 0;
    for (const JsonValue& server : m_servers) {
        OnCreateServerListItem(index, server);
        if (lastServerId != 0 && server["server_id"].asInt() == lastServerId)
            SetLastServerData(index, server);
        ++index;
    }
    // A last server that is found in the list is chosen at once, so the player can confirm without
    // tapping a cell.
    if (m_lastServerIndex != kNoSelection) OnLastServerClick();
    if (lastServerId == 0) hideLastServer();
    fillPlacesInView();
}

void SelectServerLayer::visit(Renderer& renderer, const Affine& parentToWorld) {
    // The cells move before the base class draws, so a place that has just scrolled into view gets
    // its cell in the same frame.
    fillPlacesInView();
    LayoutLayer::visit(renderer, parentToWorld);
}

void SelectServerLayer::SetCurID() {
    SetCurIDName(Account::checkedName());
}

void SelectServerLayer::SetCurIDName(const std::string& name) {
    m_CurID->setString(name);
}

void SelectServerLayer::OnCreateServerListItem(int index, const JsonValue& /*server*/) {
    // The first cell shows the size of every place; without it no server can be shown.
    if (m_cells.empty() && !makeCell()) return;
    // The cell measured here is not wasted: it is already in the pool, from which
    // fillPlacesInView() takes it.
    auto* place = create<Node>();
    place->setSize(m_cells.front()->boundsInParent().size);
    place->setTag(index);
    m_ServerList->appendChild(place);
}

SelectServerItem* SelectServerLayer::makeCell() {
    auto* cell =
        LayoutReaderHelper::createLayer<SelectServerItem>("SelectServerItem", nullptr, m_ServerList->size());
    if (!cell) return nullptr;
    // Bounds that begin at (-50, -20) shift the cell by (50, 20), which brings their corner to the
    // place's origin whatever the anchor is.
    cell->setPosition(cell->position() - cell->boundsInParent().origin);  // fills its place from the corner
    m_cells.emplace_back(cell);
    return cell;
}

SelectServerItem* SelectServerLayer::cellFor(int index) const {
    for (SelectServerItem* cell : m_cells) {
        // A cell without a parent may still carry an old tag, so the tag counts only while the
        // cell hangs in a place. kNoSelection matches none of those and gives null.
        if (cell->parent() && cell->tag() == index) return cell;
    }
    return nullptr;
}

void SelectServerLayer::fillPlacesInView() {
    const Node& pane = *m_ServerList->getContentPane();
    const auto& places = pane.children();
    if (places.empty() || m_cells.empty()) return;
    // The places lie side by side in the order of the servers, all of one width.
    const float width = places.front()->size().width;
    if (width <= 0) return;
    // The pane moves left as the list scrolls, so its negated position is the window's left edge.
    // With places 200 wide, a window of 500 and the pane at -300, the edges are 300 and 800, which
    // gives the places 1 to 4.
    const float left = -(pane.position().x + places.front()->position().x);
    const float lastPlace = static_cast<float>(places.size() - 1);
    const auto placeAt = [&](float x) {
        // A list pulled past its end gives a number such as -1, which becomes the nearest real
        // place. The clamp comes before the conversion, as a float that does not fit an int must
        // not be converted.
        return static_cast<int>(std::clamp(std::floor(x / width), 0.0f, lastPlace));
    };
    const int first = placeAt(left);
    const int last = placeAt(left + m_ServerList->size().width);

    // Gathered before any place is filled, so that no cell is taken from a place that is still in
    // view.
    std::vector<SelectServerItem*> spare;
    for (SelectServerItem* cell : m_cells) {
        if (!cell->parent() || cell->tag() < first || cell->tag() > last) spare.push_back(cell);
    }
    for (int index = first; index <= last; ++index) {
        if (cellFor(index)) continue;
        // The pool grows only when no spare cell is left, so it settles at about the number of
        // places that fit the window.
        SelectServerItem* cell = spare.empty() ? makeCell() : spare.back();
        if (!cell) return;
        if (!spare.empty()) spare.pop_back();
        // The cell is moved and not discarded, hence no cleanup; m_cells holds it while it has no
        // parent.
        cell->removeFromParent(Cleanup::No);
        cell->setTag(index);
        places[static_cast<std::size_t>(index)]->addChild(cell);
        // A reused cell still shows its former server and highlight, so both are set anew.
        cell->revalidate(m_servers[static_cast<std::size_t>(index)]);
        cell->setHighlighted(index == m_highlightedIndex);
    }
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

// The highlighted server may be out of view and have no cell. Resetting the index is then enough,
// because a cell takes its highlight from it when it is placed. The choice in m_selectedIndex is
// left as it is.
void SelectServerLayer::clearHighlights() {
    m_LastServer->setSelected(false);
    if (auto* cell = cellFor(m_highlightedIndex)) cell->SetControlButtonNormal();
    m_highlightedIndex = kNoSelection;
}

// Leaves the new cell's button alone, as the tapped item selects it after this call.
void SelectServerLayer::SetClickServerItemIndex(int index) {
    clearHighlights();
    m_selectedIndex = index;
    m_highlightedIndex = index;
}

// Lights the shortcut and not the server's cell, so m_highlightedIndex stays at kNoSelection while
// m_selectedIndex names the server.
void SelectServerLayer::OnLastServerClick() {
    clearHighlights();
    m_LastServer->setSelected(true);
    if (m_lastServerIndex != kNoSelection) m_selectedIndex = m_lastServerIndex;
}

void SelectServerLayer::OnConfirmClick() {
    GameManager& game = GameManager::sharedGameManager();
    if (m_selectedIndex == kNoSelection) return game.addAlert("serverstatus_error");
    game.addLoading();
    // The request is given the position in the list and not the server_id, so m_servers must keep
    // the order of the login reply.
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
