// The player's army: one of his teams, which he can rearrange or exchange between battles.
#pragma once

#include <string>

#include "Classes/Scenes/GamePlay/Army.h"
#include "base/JsonValue.h"

namespace tarvo {

class ControlButton;
class UxDroppable;

// The next team that has a general, or else "1".
std::string getNextFormationId(const JsonValue& teams, const std::string& currentId);

class GamePlayer final : public Army {
public:
    GamePlayer() : Army(ACTOR_PLAYER) {}
    bool init() override;

    void setPlayerState(PLAYER_STATE state);
    // The current team as it stands on the field. The server learns of it with the next battle.
    const JsonValue& getPlayerFormation() const { return m_emBattleData[m_teamId]; }
    int getSoldierCnt() const { return m_soldierCnt; }

    // The army enables the button while its positions are free and there is a second team.
    void setTeamButton(ControlButton* button);
    void changeTeam();
    // Runs the callback once no team change or drag is under way, which is usually at once. The main
    // button goes through this: a unit that is replaced in mid-battle would never end its action.
    void whenSettled(std::function<void()> callback);

    // Revives the fallen. False when the battle gave no experience, so that no unit shows any.
    bool showExpAfterBattle(const JsonValue& baseData);

private:
    void onEnter() override;
    void showAllSamuriInfo() override;
    void hideAllSamuriInfo() override;
    void runGoFarwards();
    void stopGoFarwars();
    void marchIn();
    void marchInEnd();
    void playerResurgence();

    // GamePlayerFormation.cpp
    void revalidateFormation();
    bool isExchangeable() const;
    void updateExchangePosition();
    void enableItem(PositionItem& item, bool enabled);
    bool filterExchangePosition(UxDroppable* source, Node* dragged, UxDroppable* target);
    void onSoldierPutDown(UxDroppable* item, Node* soldier);
    void cancelDrag();
    void playEffectOnSoldier(std::string_view effectId, void (GamePlayer::*onEnd)());
    void bringInNextTeam();
    void endTeamChange();
    bool isSettled() const;
    void checkSettled();

    JsonValue m_emBattleData;
    std::string m_teamId;
    int m_soldierCnt = 0;
    PLAYER_STATE m_playerState = PLAYER_STATE_IDLE;
    bool m_bShowInfo = false;
    bool m_changingTeam = false;
    bool m_rebuildDue = false;
    Weak<ControlButton> m_teamButton;
    std::function<void()> m_onSettled;
};

}  // namespace tarvo
