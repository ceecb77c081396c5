// The smithy: lists the player's formulas and forges the selected one, for its usual price or for gold.
#pragma once

#include <string>

#include "base/JsonValue.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class CallReply;
class ControlButton;
class Label;
class Sprite;
class UxVList;

class UIEquipment final : public LayoutLayer {
public:
    // After a forge, won or lost: the next one has another chance and may lack materials.
    void onForged(const CallReply& reply);

private:
    void bind(Binder& b) override;
    void onLayoutLoaded() override { revalidate(); }
    void revalidate();
    Node* addRow(const std::string& formulaId);
    void onShowTypeList() { revalidate(); }
    void onSelected(Object* sender);
    void select(Node& row);
    std::string selectedFormulaId() const;
    void revalidateItemInfo();
    void enableForging(bool enabled);
    void onCoinSynthesis();
    void onGoldSynthesis();
    // On the selected row.
    void playEffectEquipCombine();

    JsonValue m_tries;  // by formula id, as of the last forge or rebuild
    Ref<Node> m_selectedRow;

    Ref<UxVList> m_ListPane;
    Ref<Node> m_noFormulas;
    Ref<Sprite> m_ItemPicture;
    Ref<Label> m_ItemTitle;
    Ref<Label> m_ItemDesc;
    Ref<Label> m_ItemRate;
    Ref<Node> m_lacksMaterials;
    Ref<Sprite> m_commonSynType;
    Ref<Label> m_commonSynCost;
    Ref<Label> m_goldSynCost;
    Ref<ControlButton> m_coinSynBtn;
    Ref<ControlButton> m_goldSynBtn;
};

}  // namespace tarvo
