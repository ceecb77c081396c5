/*
 * Assembles the home screen from the player's first team, shown as a gallery of cards, and the
 * strip of game modes. Both are built when the layout has loaded, so the strip is there when the
 * boss request sent on entering is answered. Once the entering is finished, one follow-up is
 * chosen: announcement, tutorial phase or tutorial pop-up. The team gallery can be rebuilt later
 * by calling updateSamuriScrollMenu() again.
 */
#include "Classes/Scenes/MainLayer/UIMainLayer.h"

#include "Classes/Constants/TutorialKey.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Model/SamuriCard.h"
#include "Classes/Scenes/MainLayer/MainCenter.h"
#include "Classes/Scenes/MainLayer/MainLeft.h"
#include "Classes/Scenes/MainLayer/MainRight.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/Effects.h"
#include "engine/scene/NineSlice.h"

namespace tarvo {
namespace {

constexpr int kAuraHostTag = 1000;
constexpr Point kAuraLift{0, 15};
constexpr int kStripTag = 2000;
constexpr int kShadowTag = 100;
constexpr int kCardTag = 200;
constexpr Size kShadowSize{301, 371};

Node* makeCell(SamuriCard& card) {
    auto* cell = create<Layer>();
    cell->setSize(card.size());
    auto* shadow = create<NineSlice>("samuri_card_shadow.png");
    shadow->setSize(kShadowSize);
    shadow->centerIn(cell->size());
    // The lower order puts the shadow beneath the card, and the tag lets onGalleryItemSelected()
    // find it again.
    cell->addChild(shadow, kShadowTag, kShadowTag);
    cell->addChild(&card, kCardTag, kCardTag);
    return cell;
}

std::vector<Node*> makeFirstTeamCells() {
    std::vector<Node*> cells;
    const JsonObject& teams = GamePlayerMgr::getEmBattleData().asObject();
    if (teams.empty()) return cells;
    // Only the first team in the data is shown. Each of its entries maps a position to a general's
    // uid.
    for (const auto& [position, uid] : teams.begin()->second.asObject()) {
        // "0" marks an empty place, even should some general bear that uid.
        if (uid.asString() == "0" || !GamePlayerMgr::getSamuriData().has(uid.asString())) continue;
        // A general for whom no card can be made is left out, so the gallery holds no empty cells.
        if (SamuriCard* card = GamePlayerMgr::getSamuriCardNode(uid.asString())) {
            cells.push_back(makeCell(*card));
        }
    }
    return cells;
}

}  // namespace

UIMainLayer* UIMainLayer::current() {
    auto* home = as<UIMainLayer>(GameManager::sharedGameManager().getCurrentLayer());
    // Being the current layer is not enough: it must also be on stage, so callers have to expect
    // null.
    return home && home->isOnStage() ? home : nullptr;
}

void UIMainLayer::bind(Binder& b) {
    b.member("m_SamuriScrollView", m_SamuriScrollView);
    b.member("m_menuScrollPan", m_menuScrollPan);
    b.member("m_emptyTeam", m_emptyTeam);
    b.member("_leftPane", _leftPane);
    b.member("_rightPane", _rightPane);
}

void UIMainLayer::onLayoutLoaded() {
    updateSamuriScrollMenu();
    // The strip takes its size from the pane, which is known only after the layout has loaded.
    _centerPane = create<MainCenter>(m_menuScrollPan->size());
    m_menuScrollPan->addChild(_centerPane, kStripTag, kStripTag);
}

void UIMainLayer::onEnter() {
    // The effect is optional: a layout without this node simply has none.
    if (Node* host = childByTag(kAuraHostTag)) {
        UtilTool::playEffectOn(host, "long_anim",
                               {.end = EffectEnd::Repeat, .position = host->size().center() + kAuraLift});
    }
    HttpNetworkManager::requestBossList({this, &UIMainLayer::onResponseListComplete});
}

void UIMainLayer::onEnterFinished() {
    auto* hub = findAncestor<MainScene>();
    if (!hub) return;
    GameManager& manager = GameManager::sharedGameManager();
    // The first match wins, so at most one of the three starts per entry. An announcement needs
    // both an unset flag and at least one row to show; otherwise the tutorial checks get their
    // turn.
    if (!manager.announcementShown && !getRows(&DatModule::mainboard).empty()) {
        hub->popUpAnnouncement();
    } else if (manager.battleTutorialEnded) {
        manager.startTutorialPhase(TutorialKey::End);
    } else {
        hub->popUpTutorial();
    }
}

void UIMainLayer::updateSamuriScrollMenu() {
    // The old gallery goes first, so a repeated call replaces the cards and an emptied team leaves
    // none behind.
    m_SamuriScrollView->removeAllChildren();
    const std::vector<Node*> cells = makeFirstTeamCells();
    m_emptyTeam->setVisible(cells.empty());
    if (cells.empty()) return;
    auto* gallery = create<AcyclicGallery>();
    // The delegate is set before the cells go in, so that no selection can come before there is
    // someone to hear it.
    gallery->setAGalleryDelegate(this);
    gallery->initWithNodeArray(m_SamuriScrollView->size(), cells);
    m_SamuriScrollView->addChild(gallery);
}

void UIMainLayer::onGalleryItemSelected(Node* item, AcyclicGallery* gallery) {
    // Every cell is visited, which also takes the shadow away from the card selected before.
    for (Node* cell : gallery->getGalleryItems()) cell->childByTag(kShadowTag)->setVisible(cell == item);
}

void UIMainLayer::onResponseListComplete(const CallReply& reply) {
    const JsonValue& boss = reply.data()["boss_info"]["boss"];
    // A good reply may still carry no boss, and then no countdown is started.
    if (reply.ok() && !boss.isNull()) _centerPane->showBossListTip(boss["expire_time"].asInt());
}

}  // namespace tarvo
