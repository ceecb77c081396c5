/*
 * Drives the arena's info screen: score and rank, the rows where score is exchanged for prizes,
 * and a ticker of past fights. Loading puts bare captions in the labels and sends one request,
 * whose reply fills in the rest through revalidate. An exchange button carries the id of its
 * bonus, and the reply to an exchange rebuilds all the rows. The ticker keeps itself going: each
 * line starts the next one from within its own action sequence.
 */
#include "Classes/Scenes/Pvp/UIPVPInfo.h"

#include <fmt/core.h>

#include "Classes/Constants/Tag.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Scenes/Pvp/PrizeRow.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/Effects.h"
#include "engine/actions/Actions.h"
#include "engine/core/Values.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/MenuItem.h"
#include "libs/UIExt/UxActions.h"
#include "libs/UIExt/UxVList.h"

namespace tarvo {
namespace {

constexpr int kBackgroundTag = 10;
// Children of a reward row. The button lies in a menu of the same tag.
constexpr int kScoreTag = 3;
constexpr int kButtonTag = 4;
constexpr int kStateTag = 5;

constexpr int kUnranked = -1;
constexpr int kOpponentLost = -1;

// A ticker line fades in, rises alone, and fades out while the next one comes.
constexpr float kFadeSeconds = 1;
constexpr float kRiseSeconds = 2;
constexpr Point kRise{0, 8};
constexpr Point kLastRise{0, 2};

std::string describeFight(const JsonValue& fight) {
    const int time = fight["ctime"].asInt();
    // The status is read from the other side: -1 means that the opponent lost, and so selects the
    // win message.
    const bool won = fight["status"].asInt() == kOpponentLost;
    return fmt::format("{}:{} {}", won ? getDate(time) : getDateString(time), fight["name"].asString(),
                       getString(won ? "pvp_message_win" : "pvp_message_fail"));
}

void fillWithBottomOf(Sprite& picture, Size area) {
    // The strip starts at the height left over: a picture 1000 high and an area 700 high give 300,
    // so the part from 300 to 1000 is shown. The size is read before the new rectangle takes
    // effect.
    picture.setTextureRect({{0, picture.size().height - area.height}, area});
    picture.setAnchor({0, 0});
    picture.setPosition({0, 0});
}

}  // namespace

void UIPVPInfo::bind(Binder& b) {
    b.member("m_exchangePane", m_exchangePane);
    b.member("m_startBattle", m_startBattle);
    b.member("m_curScore", m_curScore);
    b.member("m_summary", m_summary);
    b.member("m_winRate", m_winRate);
    b.member("m_curRank", m_curRank);
    b.member("m_endTime", m_endTime);
    b.member("m_battleRecord", m_battleRecord);
    b.member("m_battleRecordPane", m_battleRecordPane);
    b.control("onStartBattle", &UIPVPInfo::onStartBattle);
}

void UIPVPInfo::onLayoutLoaded() {
    // Gives the labels their captions without figures, which remain if the request is refused.
    initData();
    if (auto* background = childByTag<Sprite>(kBackgroundTag)) fillWithBottomOf(*background, size());
    HttpNetworkManager::requestPVPInfo({this, &UIPVPInfo::onResponsePvpInfo});
}

void UIPVPInfo::onExit() {
    m_startBattle->removeChildByTag(Tag::Effect);
}

void UIPVPInfo::initData() {
    m_curScore->setString(getString("pvp_score") + ":");
    m_curRank->setString(getString("pvp_ranking") + ":");
    m_summary->setString(
        fmt::format(" {} {} {}", getString("pvp_win"), getString("pvp_lose"), getString("pvp_draw")));
    m_winRate->setString("   " + getString("pvp_fightrate"));
}

void UIPVPInfo::onResponsePvpInfo(const CallReply& reply) {
    if (reply.ok()) revalidate(reply.data());
}

void UIPVPInfo::revalidate(const JsonValue& info) {
    const int rank = info["rank"].asInt();
    m_curScore->setString(jointStringAndInt(getString("pvp_score") + ":", info["score"].asInt()));
    // An unranked player, sent as -1, sees a dash instead of a number.
    m_curRank->setString(getString("pvp_ranking") + ":" + (rank == kUnranked ? "——" : stringForInt(rank)));
    m_summary->setString(fmt::format("{}{}{}{}{}{}", info["wins"].asInt(), getString("pvp_win"),
                                     info["losses"].asInt(), getString("pvp_lose"), info["draws"].asInt(),
                                     getString("pvp_draw")));
    m_winRate->setString(info["wins_percent"].asString() + "%" + getString("pvp_fightrate"));
    m_endTime->setString(getString("pvp_ranktime") + " " + getTimeStringDHMS(info["bonus_time"].asInt()));
    revalidateExchangePane(info["score_bonus"]);
    GamePlayerMgr::playEffectOn(m_startBattle, "kaizhan_anim",
                                {.end = EffectEnd::Repeat, .onEnd = {}, .position = {}});

    m_records = info["pvp_history"].asArray();
    m_battleRecordPane->setVisible(!m_records.empty());
    // processRecord must not run on an empty history: it indexes m_records and takes a remainder
    // by its size.
    if (!m_records.empty()) processRecord(0);
}

void UIPVPInfo::revalidateExchangePane(const JsonValue& bonuses) {
    // The pane is filled on the first reply and again after each successful exchange, so the old
    // rows have to go first or they would appear twice.
    m_exchangePane->clear();
    for (const auto& [key, bonus] : bonuses.asObject()) addExchangeRow(bonus);
}

void UIPVPInfo::addExchangeRow(const JsonValue& bonus) {
    Node* row = createPrizeRow("node_pvp_exchange", *this, bonus);
    if (!row) return;
    m_exchangePane->appendChild(row);

    const bool exchanged = bonus["status"].asInt() == 1;
    if (auto* score = row->childByTag<Label>(kScoreTag)) {
        score->setString(stringForInt(bonus["score"].asInt()));
    }
    if (auto* state = row->childByTag<Label>(kStateTag)) {
        state->setString(exchanged ? "pvp_exchange2" : "pvp_exchange");
    }

    const Node* menu = row->childByTag(kButtonTag);
    auto* button = menu ? menu->childByTag<MenuItem>(kButtonTag) : nullptr;
    // Without a button the row remains as a mere display of the bonus.
    if (!button) return;
    button->setHandler(this, &UIPVPInfo::onExchange);
    // The id travels on the button itself, so one handler can serve all the rows.
    button->setUserObject(create<IntObject>(bonus["id"].asInt()));
    // A bonus with status 1 has been exchanged already, and its button can't be pressed again.
    button->setEnabled(!exchanged);
}

void UIPVPInfo::processRecord(std::size_t index) {
    const Label& model = *m_battleRecord;
    // Each fight gets a label of its own, because two lines overlap during the change.
    // m_battleRecord only lends its font size, box, alignment and position.
    auto* line = create<Label>(describeFight(m_records[index]), "Helvetica-Bold", model.fontSize(),
                               model.dimensions(), model.horizontalAlignment(), model.verticalAlignment());
    line->setAnchor(model.anchor());
    line->setPosition(model.position());
    line->setOpacity(0);
    const int tag = static_cast<int>(index) + 1;
    m_battleRecordPane->addChild(line, tag, tag);
    // The fade takes 1 second and the rise 2, so the next line starts at 3 seconds, while this one
    // fades until 4 and then removes itself; otherwise labels would pile up. The remainder closes
    // the circle: three records run 0, 1, 2, 0, and a single one follows itself.
    line->runAction(
        Act::sequence({Act::fadeIn(kFadeSeconds), Act::moveBy(kRiseSeconds, kRise),
                       Act::call(this, [this, index] { processRecord((index + 1) % m_records.size()); }),
                       Act::together({Act::moveBy(kFadeSeconds, kLastRise), Act::fadeOut(kFadeSeconds)}),
                       UxRemove::action()}));
}

void UIPVPInfo::onStartBattle() {
    // The flag sits on the shared player, so one left over from an endless run would otherwise
    // still be set during this battle.
    GamePlayerMgr::sharedPlayer().setPVEIsEndless(false);
    GameManager::sharedGameManager().runSceneWithID(SCENE_ID_PVP);
}

void UIPVPInfo::onExchange(Object* sender) {
    // Relies on the sender being a button prepared by addExchangeRow, with its id attached as user
    // object.
    HttpNetworkManager::requestExchangeScoreBonus({this, &UIPVPInfo::onExchangeComplete},
                                                  stringForInt(intOf(as<Node>(sender)->userObject())));
}

void UIPVPInfo::onExchangeComplete(const CallReply& reply) {
    // The reply's data is the list of bonuses itself, in the form of "score_bonus". A refusal
    // leaves the rows as they are, with the button still enabled for another try.
    if (reply.ok()) revalidateExchangePane(reply.data());
}

}  // namespace tarvo
