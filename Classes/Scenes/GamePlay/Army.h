// What both sides of the field share: units that stand on six numbered positions.
#pragma once

#include <functional>
#include <vector>

#include "Classes/Scenes/GamePlay/BattleTypes.h"
#include "engine/scene/Layer.h"

namespace tarvo {

class GameSoldier;
class JsonValue;
class UxDroppableMenuItemImage;
struct AffectedRecord;
struct ReleaseRecord;

class Army : public Layer {
public:
    static constexpr int kPositions = 6;

    // Null where nobody stands.
    GameSoldier* getSoldierByPosition(int position) const;
    std::vector<GameSoldier*> soldiers() const;
    bool hasSoldierAt(Point world) const;

    // Each returns the unit that plays the record, or null where nobody stands.
    GameSoldier* runAtkAnimation(const ReleaseRecord& release);
    GameSoldier* runAtkedAnimation(const AffectedRecord& hit);

protected:
    using PositionItem = UxDroppableMenuItemImage;

    explicit Army(ACTOR_TYPE side) : m_side(side) {}

    // Reads a layout whose formation node holds the position items, each tagged with its number.
    Node* readFormationLayout(std::string_view file);
    Node* formationNode() const { return m_formationNode; }
    // Both find nothing before a layout is read.
    PositionItem* itemAt(int position) const;
    std::vector<PositionItem*> items() const;

    void placeSoldier(int position, const JsonValue& general);
    void setSoldierState(PLAYER_STATE state);
    // The hops of a march, to the drum: on the spot, or with the position items moving by `distance`.
    void march(float distance = 0, std::function<void()> onArrival = {});

    virtual void showAllSamuriInfo();
    virtual void hideAllSamuriInfo();
    void observeInfoRequests();

private:
    void onExit() final;
    GameSoldier* actorAt(int position) const;
    void playGoFarwardsSound();

    ACTOR_TYPE m_side;
    Ref<Node> m_formationNode;
};

}  // namespace tarvo
