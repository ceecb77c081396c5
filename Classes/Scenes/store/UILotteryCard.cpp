/*
 * Runs the card draw from the offer list to the end of the show. The list is requested once the
 * layout is loaded, and its reply becomes banners; tapping one selects its offer, and the draw
 * button sends that offer's key. A granted draw is merged into the player's data, the price and
 * tickets are shown afresh, and the tutorial's progress is saved before the show begins. The
 * show's end, or the lack of one, leads to hideSamuriCardAfterAnim, which takes the tutorial on. A
 * refused draw leads the tutorial past its draws instead.
 */
#include "Classes/Scenes/store/UILotteryCard.h"

#include <fmt/core.h>

#include "Classes/Components/NUIEffectsView.h"
#include "Classes/Components/NUITextBox.h"
#include "Classes/Constants/TutorialKey.h"
#include "Classes/Constants/TutorialStep.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Scenes/store/DrawShow.h"
#include "Classes/Scenes/store/LotteryBanner.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "Classes/Utilites/ResIcons.h"
#include "engine/resources/UserSettings.h"
#include "engine/scene/Label.h"
#include "engine/widgets/MenuItem.h"

namespace tarvo {
namespace {

constexpr float kLineFontSize = 24;

const JsonValue& slotRow(const JsonValue& offer) {
    return getUnitByID(&DatModule::slotbase, offer["key"].asInt());
}

// Looks through the pack for a stack of that item. Without one the player has 0 tickets.
int getTicketNum(int ticketId) {
    for (const auto& [uid, stack] : GamePlayerMgr::getItemData().asObject()) {
        if (stack["iid"] == ticketId) return stack["num"].asInt();
    }
    return 0;
}

// The icon goes into the text as a markup tag: a price of 300 with the icon a.png gives "300
// ##I(a.png)##". A currency without an icon leaves the bare number.
std::string priceMarkup(const JsonValue& offer) {
    const std::string price = stringForInt(offer["cost_count"].asInt());
    const std::string icon = UtilTool::getResNameBy(offer["cost_type"].asInt());
    return icon.empty() ? price : fmt::format("{} ##I({})##", price, icon);
}

// The label serves as a frame for a text box that can draw the icons in the markup. Its own text
// is blanked and the former box removed, or the lines would lie over each other. The box starts at
// the label's upper left corner and is as wide as the label.
void showLine(Label& holder, const std::string& markup) {
    holder.setString(" ");
    holder.removeAllChildren();
    auto* line = create<NUITextBox>(markup, "Helvetica", kLineFontSize, holder.size().width);
    line->setPosition({0, holder.size().height});
    holder.addChild(line);
}

// Kept on the device, so that after a restart the guide still knows whether the draws brought anyone.
std::string recruitedSetting() {
    return fmt::format("tutorialRecruited{}", GamePlayerMgr::sharedPlayer().getPlayerUID());
}

// Runs as soon as a draw is granted, not when its show ends. Each of the two draw steps completes
// a phase of its own, and a phase already done is not saved again.
void saveTutorialDraw() {
    GameManager& game = GameManager::sharedGameManager();
    const int step = game.getTutorialStep();
    if (step == TutorialStep::FirstDraw || step == TutorialStep::SecondDraw) {
        UserSettings::shared().setBool(recruitedSetting(), true);
    }
    if (step == TutorialStep::FirstDraw && !game.isTutorialDoneBykey(TutorialKey::SelectShop)) {
        game.saveTutorialProgress(TutorialKey::SelectShop);
    } else if (step == TutorialStep::SecondDraw && !game.isTutorialDoneBykey(TutorialKey::SecondDraw)) {
        game.saveTutorialProgress(TutorialKey::SecondDraw);
    }
}

// The counterpart of saveTutorialDraw for the time after the show. The first draw leads into the
// phase of the second, and the second to the next step within its phase. At other steps nothing
// happens.
void resumeTutorial() {
    GameManager& game = GameManager::sharedGameManager();
    if (game.istutorialEnd()) return;
    if (game.getTutorialStep() == TutorialStep::FirstDraw) {
        game.startTutorialPhase(TutorialKey::SecondDraw);
    } else if (game.getTutorialStep() == TutorialStep::SecondDraw) {
        game.goTutorialNextMiniStep();
    }
}

// A refused draw would be refused again, so the tutorial goes home without the draws it has left.
void passTutorialDraws() {
    GameManager& game = GameManager::sharedGameManager();
    const int step = game.getTutorialStep();
    if (game.istutorialEnd() || (step != TutorialStep::FirstDraw && step != TutorialStep::SecondDraw)) return;
    for (const char* phase : {TutorialKey::SelectShop, TutorialKey::SecondDraw}) {
        // Both phases are marked as done, or onEnterFinished would start the missing one again on
        // the next visit.
        if (!game.isTutorialDoneBykey(phase)) game.saveTutorialProgress(phase);
    }
    game.startTutorialPhase(TutorialKey::SecondDraw, TutorialStep::HomeFromDraw);
    game.sayInTutorial("tuto_hint_draw_later");
}

}  // namespace

bool hasRecruitedInTutorial() {
    return UserSettings::shared().getBool(recruitedSetting());
}

void UILotteryCard::bind(Binder& b) {
    b.member("m_LotteryPane", m_LotteryPane);
    b.member("m_lotteryBtn", m_lotteryBtn);
    b.member("m_resCost", m_resCost);
    b.member("m_ticketNum", m_ticketNum);
    b.member("m_desc", m_desc);
    b.control("onLotteryCard", &UILotteryCard::onLotteryCard);
}

void UILotteryCard::onLayoutLoaded() {
    m_LotteryPane->setKnobImage(nullptr);
    HttpNetworkManager::requestLotteryCardList({this, &UILotteryCard::onRequestShopListComplete});
}

void UILotteryCard::onEnterFinished() {
    GameManager& game = GameManager::sharedGameManager();
    // The phases are asked for in their order, so the second draw is offered only to a player who
    // has done the first.
    if (!game.isTutorialDoneBykey(TutorialKey::SelectShop)) {
        game.startTutorialPhase(TutorialKey::SelectShop, TutorialStep::FirstDrawTip);
    } else if (!game.isTutorialDoneBykey(TutorialKey::SecondDraw)) {
        game.startTutorialPhase(TutorialKey::SecondDraw);
    }
}

void UILotteryCard::onRequestShopListComplete(const CallReply& reply) {
    m_offers = reply.data()["samurai_shop"].asArray();
    revalidate();
}

void UILotteryCard::revalidate() {
    m_LotteryPane->clear();
    for (int index = 0; index < static_cast<int>(m_offers.size()); ++index) addBanner(index);
}

void UILotteryCard::addBanner(int index) {
    const JsonValue& row = slotRow(m_offers.asArray()[index]);
    if (row["image"].asString() == "0") return;
    auto* banner = LayoutReaderHelper::createLayer<LotteryBanner>("node_lottery_banner");
    if (!banner) return;
    banner->revalidate(row);
    // The tag is the offer's index in m_offers, not the banner's place in the list, since offers
    // without a banner leave gaps. If the second of three offers is skipped, the third stands
    // second in the list but keeps the tag 2, by which selectedOffer finds it.
    banner->picture().setTag(index);
    banner->picture().setHandler(this, &UILotteryCard::onShowDetail);
    m_LotteryPane->appendChild(banner);
    if (index == 0) onShowDetail(&banner->picture());
}

void UILotteryCard::onShowDetail(Object* picture) {
    // The old mark goes before the new one is set. In the other order, a tap on the banner already
    // selected would leave it unmarked.
    if (m_selectedBanner) m_selectedBanner->setItermNorm();
    m_selectedBanner = as<Node>(picture)->findAncestor<LotteryBanner>();
    m_selectedBanner->setItemSelected();
    revalidateInfo(selectedOffer());
}

// Needs a selected banner. The reference points into m_offers and holds until the list is
// replaced.
const JsonValue& UILotteryCard::selectedOffer() const {
    return m_offers.asArray()[m_selectedBanner->picture().tag()];
}

void UILotteryCard::revalidateInfo(const JsonValue& offer) {
    showLine(*m_resCost, priceMarkup(offer));
    if (const int ticketId = offer["ticket_id"].asInt(); ticketId != 0) {
        showLine(*m_ticketNum, fmt::format("{}  ##I(ui_icon_ticket.png)##", getTicketNum(ticketId)));
    } else {
        // The line of an offer with tickets is a child of the label, so it has to go, or it would
        // stay over the dash.
        m_ticketNum->removeAllChildren();
        m_ticketNum->setString("——");
    }
    m_desc->setString(slotRow(offer)["desc"].asString());
}

void UILotteryCard::onLotteryCard() {
    // Nothing is selected before the list has arrived.
    if (!m_selectedBanner) return;
    GameManager& game = GameManager::sharedGameManager();
    if (!game.istutorialEnd()) game.hideTutorial();
    HttpNetworkManager::requestLotteryCard({this, &UILotteryCard::onRequestLotteryCardComplete},
                                           stringForInt(selectedOffer()["key"].asInt()));
}

void UILotteryCard::onRequestLotteryCardComplete(const CallReply& reply) {
    if (!isOnStage()) return;
    if (!reply.ok()) return passTutorialDraws();
    // The callback runs before the merge, so the drawn generals are not in the tree yet.
    reply.mergeBaseData();
    // The ticket number is read from the player's pack, so this has to follow the merge to show
    // what the draw has left.
    revalidateInfo(selectedOffer());
    saveTutorialDraw();
    // Without a show there is no ending to wait for, so the ending is called at once and the
    // tutorial still goes on.
    if (!startShow(reply.baseData()["samurai"].asObject())) hideSamuriCardAfterAnim();
}

bool UILotteryCard::startShow(const JsonObject& drawnGenerals) {
    if (drawnGenerals.empty()) return false;
    // A second draw, answered before the first show ended, takes its place: the view keeps one ending.
    if (m_effectsView) m_effectsView->removeFromParent();
    std::vector<std::string> uids;
    for (const auto& [uid, record] : drawnGenerals) uids.push_back(uid);

    Scene* scene = GameManager::sharedGameManager().getCurrentScene();
    auto* view = create<NUIEffectsView>(this);
    view->centerIn(scene->size());
    scene->addChild(view);
    // Noted before the show is started, so that the ending finds the view to remove, also when
    // playDrawShow returns false and the caller ends the show itself. The view hangs on the scene
    // and not on this layer, which is why it is removed by hand.
    m_effectsView = view;
    return playDrawShow(*view, uids, {this, &UILotteryCard::hideSamuriCardAfterAnim});
}

void UILotteryCard::hideSamuriCardAfterAnim() {
    if (m_effectsView) m_effectsView->removeFromParent();
    resumeTutorial();
}

}  // namespace tarvo
