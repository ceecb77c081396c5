#include "Classes/Scenes/GamePlay/GameParser.h"

#include "Classes/Constants/Notifications.h"
#include "Classes/Scenes/GamePlay/Army.h"
#include "Classes/Scenes/GamePlay/GameSoldier.h"
#include "Classes/Utilites/DatModule.h"
#include "base/Log.h"
#include "engine/scene/NotificationCenter.h"

namespace tarvo {

void GameParser::setGamePlayerCore(Army* army) {
    m_player = army;
}

void GameParser::setGameOppCore(Army* army) {
    m_opp = army;
}

void GameParser::onEnter() {
    auto& notifications = NotificationCenter::shared();
    notifications.observe(this, &GameParser::runAffectedSkill, Notification::SkillReleased);
    notifications.observe(this, &GameParser::onAffectedSkillEnd, Notification::SkillSuffered);
}

void GameParser::onExit() {
    NotificationCenter::shared().removeAllObservers(this);
}

void GameParser::beginParser() {
    m_actions = readBattleActions(DatModule::sharedDatModule().battleData);
    m_nextAction = 0;
    m_attacker = nullptr;
    m_hitsPlaying = 0;
    playNextSkill();
}

void GameParser::playNextSkill() {
    while (m_nextAction < m_actions.size()) {
        if (runReleaseSkill(m_actions[m_nextAction++])) return;
    }
    endParser();
}

bool GameParser::runReleaseSkill(const BattleAction& action) {
    m_attacker = soldierAt(action.attacker);
    if (!m_attacker) return false;
    m_attacker->runAtkAnimation(action.skillId);
    return true;
}

void GameParser::runAffectedSkill() {
    const GameSoldier* attacker = std::exchange(m_attacker, nullptr);
    if (!attacker) return;
    const BattleAction& action = m_actions[m_nextAction - 1];
    for (const AffectedRecord& hit : action.hits) {
        GameSoldier* target = soldierAt(hit.target);
        if (!target) continue;
        ++m_hitsPlaying;
        target->runAtkedAnimation(hit, action.skillId, attacker->getSoldierType());
    }
    if (m_hitsPlaying == 0) playNextSkill();
}

void GameParser::onAffectedSkillEnd() {
    if (m_hitsPlaying > 0 && --m_hitsPlaying == 0) playNextSkill();
}

void GameParser::endParser() {
    NotificationCenter::shared().post(Notification::RoundsEnded);
}

GameSoldier* GameParser::soldierAt(ArmyPlace place) const {
    const Army* army = place.side == ACTOR_PLAYER ? m_player : m_opp;
    GameSoldier* soldier = army ? army->getSoldierByPosition(place.position) : nullptr;
    if (!soldier) {
        Log::warning("The replay skips position {} of side {}, where nobody stands", place.position,
                     static_cast<int>(place.side));
    }
    return soldier;
}

}  // namespace tarvo
