// One general on the field: his puppet, his blood bar, and all that he does and suffers there.
#pragma once

#include <string>

#include "Classes/Model/Samuri.h"
#include "Classes/Scenes/GamePlay/BattleRecord.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class ProgressBar;
class SamuriInfo;
class Sprite;

// Whole percents from 0 to 100; an empty bar for a maximum of 0.
int bloodPercentage(int hp, int maxHp);

class GameSoldier final : public LayoutLayer {
public:
    // Side and position come before revalidate().
    void setactorType(ACTOR_TYPE side) { m_actorType = side; }
    void setsoldierPosIndex(int position) { m_soldierPosIndex = position; }
    void revalidate(const JsonValue& general);

    ACTOR_TYPE getactorType() const { return m_actorType; }
    int getsoldierPosIndex() const { return m_soldierPosIndex; }
    const std::string& getsoldierID() const { return m_soldierID; }
    void setsoldierID(std::string id) { m_soldierID = std::move(id); }
    SOLDIER_TYPE getSoldierType() const { return m_soldierType; }
    void setSoldierType(SOLDIER_TYPE type) { m_soldierType = type; }
    PLAYER_STATE getSoldierState() const { return m_soldierState; }
    void setSoldierState(PLAYER_STATE state) { m_soldierState = state; }
    ProgressBar* getBloodProgressTimer() const { return m_blood; }

    // Each ends in one notification: SkillReleased, SkillSuffered and ExpShown.
    void runAtkAnimation(const ReleaseRecord& release);
    void runAtkedAnimation(const AffectedRecord& hit);
    void showExp(const std::string& text, bool levelUp, const JsonValue& general);
    void resurgence();

    void showSamuriInfo();
    void hideSamuriInfo();

    // Out of the lamp's light, while others fight.
    void setShaded(bool shaded);
    // A boss towers over the army that faces him.
    void enlarge();
    void enableBreathe();
    void hop(int times, float secondsEach);
    // The dust of the march.
    void runGoForwardAnim();
    void stopGoForward();
    // The two halves of a team change.
    void vanish();
    void appear();

private:
    enum class Role { Attacker, Target };

    void bind(Binder& b) override;
    void onShowInfo();
    void revalidateBuff();
    void disableBreathe();
    void showAllInfo(const AffectedRecord& hit);
    void updateBlood(int hp, int maxHp);
    void changeToDead();
    // 1 when the foe is to the right, else -1.
    float facing() const { return m_actorType == ACTOR_PLAYER ? 1 : -1; }
    // Tips the puppet towards the foe, or with a negative angle away from him, and rights it again.
    void sway(float degrees, float outSeconds, float backSeconds);

    // GameSoldierEffects.cpp
    void playSkillEffect(int skillId, Role role);
    void playGeneralEffectBySoldierType(SOLDIER_TYPE type, Role role);
    void playEffect(const JsonValue& row, Role role);
    Point overHead() const { return {size().width / 2, size().height * m_stature}; }
    void showHpText(int change);
    // `onEnd` runs on the label just before its removal.
    void showTextOnSoldier(const std::string& text, Color color, Action* onEnd = nullptr);
    void postReleaseSkillEndNotifiCation();
    void postAffectedSkillEndNotifiCation();
    void showExpOver();

    ACTOR_TYPE m_actorType = ACTOR_PLAYER;
    std::string m_soldierID;
    SOLDIER_TYPE m_soldierType = SOLDIER_FOOTMEN;
    int m_soldierPosIndex = 0;
    PLAYER_STATE m_soldierState = PLAYER_STATE_IDLE;
    int m_maxHp = 0;
    float m_stature = 1;
    bool m_isDead = false;

    Ref<Node> m_dustPane;  // apart from the unit, whose level-up effect takes the same tag
    Ref<Node> m_figure;    // gives rod and puppet their size
    Ref<Node> m_rod;       // carries the puppet, and turns about its feet
    Ref<Sprite> m_sodierSprite;
    Ref<Sprite> m_SamuriShadow;
    Ref<Layer> m_SodierBuffBar;
    Ref<Sprite> m_SodierBloodBar;
    Ref<ProgressBar> m_blood;
    Ref<ProgressBar> m_bloodTrail;  // lags behind, to show how much a blow took
    Ref<Layer> m_sodierTypeLayer;
    Ref<SamuriInfo> infoNode;
};

}  // namespace tarvo
