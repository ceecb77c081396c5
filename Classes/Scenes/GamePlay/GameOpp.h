// Whatever stands opposite the player during one step: a traveller, a chest or an army.
#pragma once

#include "Classes/Scenes/GamePlay/Army.h"
#include "base/JsonValue.h"

namespace tarvo {

class Sprite;

class GameOpp final : public Army {
public:
    // `data` is what the reply holds for that kind of event.
    GameOpp(JsonValue data, BATTLE_EVENT_TYPE type)
        : Army(ACTOR_ENEMY), m_enemyData(std::move(data)), m_oppType(type) {}

    const JsonValue& getEnemyData() const { return m_enemyData; }
    void setEnemyData(JsonValue data) { m_enemyData = std::move(data); }
    // "1" to "6": the id of the unit there, or "0".
    JsonValue getEnemyFormation() const;
    void setPlayerState(PLAYER_STATE state);

    // Comes into view with the ground; a chest opens on arrival.
    void scroll();
    void stopScroll();

private:
    void onEnter() override;
    void addByTheRoad(Sprite* figure);
    void addArmy(float offsetX);
    void revalidateEnemy();
    void createEnmeySoldier(const JsonValue& formation);
    void revalidateEnemyFormation(const JsonValue& formation);
    void marchInEnd();
    void revalidateEnemyPlayer();

    JsonValue m_enemyData;
    BATTLE_EVENT_TYPE m_oppType;
    Ref<Node> m_oppNode;
};

}  // namespace tarvo
