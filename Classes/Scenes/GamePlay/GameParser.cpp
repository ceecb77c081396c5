/*
 * Steps through the recorded actions, driven by the units' notifications instead of a timer.
 * playNextSkill starts an attack; SkillReleased then lets the targets react, and each
 * SkillSuffered counts one of them as done. When the count is full the next action starts, and
 * after the last one the shading is lifted and RoundsEnded is posted. Both armies should be set
 * before beginParser.
 */
#include "Classes/Scenes/GamePlay/GameParser.h"

#include "Classes/Constants/Notifications.h"
#include "Classes/Scenes/GamePlay/GameSoldier.h"
#include "Classes/Utilites/DatModule.h"
#include "base/Log.h"
#include "engine/scene/NotificationCenter.h"

namespace tarvo {

void GameParser::onEnter() {
    auto& notifications = NotificationCenter::shared();
    notifications.observe(this, &GameParser::runAffectedSkill, Notification::SkillReleased);
    notifications.observe(this, &GameParser::soldierPlaySkillEnd, Notification::SkillSuffered);
}

void GameParser::onExit() {
    NotificationCenter::shared().removeAllObservers(this);
}

void GameParser::beginParser() {
    m_actions = readBattleActions(DatModule::sharedDatModule().battleData);
    _curSkillIdx = 0;
    m_attacker = nullptr;
    _affactedPlayerCnt = _affectedHasEndCnt = 0;
    playNextSkill();
}

void GameParser::playNextSkill() {
    // An action whose attacker is not on the field is passed over.
    for (; _curSkillIdx < m_actions.size(); ++_curSkillIdx) {
        if (runReleaseSkill(m_actions[_curSkillIdx])) return;
    }
    endParser();
}

bool GameParser::runReleaseSkill(const BattleAction& action) {
    const ReleaseRecord& release = action.release;
    Log::debug("attackPosition={},skillid={},_curSkillIdx={}", release.attacker.position, release.skillId,
               _curSkillIdx);
    Army* army = armyOf(release.attacker.side);
    m_attacker = army ? army->runAtkAnimation(release) : nullptr;
    if (!m_attacker) return false;
    spotlight(&action);
    return true;
}

void GameParser::runAffectedSkill() {
    // Taking the attacker out makes a further SkillReleased do nothing until the next attack has
    // begun.
    const GameSoldier* attacker = std::exchange(m_attacker, nullptr);
    if (!attacker) return;
    // The index moves on here, so playNextSkill resumes with the following action.
    const BattleAction& action = m_actions[_curSkillIdx++];
    _affactedPlayerCnt = _affectedHasEndCnt = 0;
    for (AffectedRecord hit : action.hits) {
        hit.skillId = action.release.skillId;
        hit.attackerType = attacker->getSoldierType();
        Army* army = armyOf(hit.target.side);
        if (army && army->runAtkedAnimation(hit)) ++_affactedPlayerCnt;
    }
    // With no target playing, no report would come to move the replay on.
    if (_affactedPlayerCnt == 0) playNextSkill();
}

void GameParser::soldierPlaySkillEnd() {
    // With three targets playing, the third report starts the next action.
    if (++_affectedHasEndCnt == _affactedPlayerCnt) playNextSkill();
}

void GameParser::endParser() {
    spotlight(nullptr);
    NotificationCenter::shared().post(Notification::RoundsEnded);
}

void GameParser::spotlight(const BattleAction* action) {
    for (const Army* army : {getGamePlayerCore(), getGameOppCore()}) {
        if (!army) continue;
        for (GameSoldier* soldier : army->soldiers()) {
            // Matches by side as well as position, since both armies use the same position
            // numbers.
            const ArmyPlace place{soldier->getactorType(), soldier->getsoldierPosIndex()};
            soldier->setShaded(action && !action->involves(place));
        }
    }
}

}  // namespace tarvo
