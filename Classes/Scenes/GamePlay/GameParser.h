// Replays the battle that the server has computed, one action at a time and at the pace of the units.
#pragma once

#include "Classes/Scenes/GamePlay/BattleRecord.h"
#include "engine/scene/Node.h"

namespace tarvo {

class Army;
class GameSoldier;

class GameParser final : public Node {
public:
    void setGamePlayerCore(Army* army);
    void setGameOppCore(Army* army);
    // Plays DatModule::battleData, and posts Notification::RoundsEnded whatever that holds.
    void beginParser();

private:
    void onEnter() override;
    void onExit() override;

    void playNextSkill();
    bool runReleaseSkill(const BattleAction& action);
    void runAffectedSkill();
    void onAffectedSkillEnd();
    void endParser();
    GameSoldier* soldierAt(ArmyPlace place) const;

    Weak<Army> m_player;
    Weak<Army> m_opp;
    std::vector<BattleAction> m_actions;
    std::size_t m_nextAction = 0;
    Weak<GameSoldier> m_attacker;  // while its attack plays
    int m_hitsPlaying = 0;
};

}  // namespace tarvo
