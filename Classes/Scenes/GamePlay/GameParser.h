// Replays the battle that the server has computed, one action at a time and at the pace of the units.
#pragma once

#include "Classes/Scenes/GamePlay/Army.h"
#include "Classes/Scenes/GamePlay/BattleRecord.h"

namespace tarvo {

class GameParser final : public Node {
public:
    Army* getGamePlayerCore() const { return m_player; }
    void setGamePlayerCore(Army* army) { m_player = army; }
    Army* getGameOppCore() const { return m_opp; }
    void setGameOppCore(Army* army) { m_opp = army; }
    // Plays DatModule::battleData, and posts Notification::RoundsEnded whatever that holds.
    void beginParser();

private:
    void onEnter() override;
    void onExit() override;

    void playNextSkill();
    bool runReleaseSkill(const BattleAction& action);
    void runAffectedSkill();
    void soldierPlaySkillEnd();
    void endParser();
    Army* armyOf(ACTOR_TYPE side) const { return side == ACTOR_PLAYER ? m_player : m_opp; }
    // Shades every unit that has no part in the action; with null, nobody.
    void spotlight(const BattleAction* action);

    Weak<Army> m_player;
    Weak<Army> m_opp;
    std::vector<BattleAction> m_actions;
    std::size_t _curSkillIdx = 0;  // into m_actions
    Weak<GameSoldier> m_attacker;  // while its attack plays
    int _affactedPlayerCnt = 0;
    int _affectedHasEndCnt = 0;
};

}  // namespace tarvo
