/*
 * Builds one row for each formula the player has tries recorded for, and keeps one row selected,
 * whose product, chance, prices and supplies fill the detail pane. The selection drives everything
 * else: the pane, both requests and the effects start from m_selectedRow, whose tag holds the
 * formula id. Coin forging sends its request from here, while gold forging goes through a popup;
 * both replies end in onForged(), which merges the new player data and then refreshes the pane.
 */
#include "Classes/Scenes/Samuri/equip/UIEquipment.h"

#include "Classes/Components/Makers.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Model/ItemCard.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Scenes/Samuri/equip/Formula.h"
#include "Classes/Scenes/Samuri/equip/UIEquipGoldConfirmAlert.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/Effects.h"
#include "Classes/Utilites/ResIcons.h"
#include "base/Text.h"
#include "engine/widgets/ControlButton.h"
#include "libs/UIExt/UxVList.h"

#include <fmt/core.h>

namespace tarvo {
namespace {

// A row's children. Its material cards have the tags from 1 up.
constexpr int kLastMaterialTag = 3;
constexpr int kProductTag = 4;
constexpr int kSelectionMarkTag = 6;

constexpr Point kEffectPosition{69, 107};
constexpr Color kMaterialNameColor{225, 155, 31};

// Card tag 1 shows materials[0], tag 2 materials[1] and so on. A formula with two materials leaves
// card 3 hidden, and playEffectEquipCombine() later relies on that visibility to skip it.
void showMaterials(Node& row, const std::vector<Formula::Material>& materials) {
    for (int tag = 1; tag <= kLastMaterialTag; ++tag) {
        auto* card = row.childByTag<ItemCard>(tag);
        const auto index = static_cast<std::size_t>(tag - 1);
        card->setVisible(index < materials.size());
        if (!card->isVisible()) continue;
        card->showItem(materials[index].itemId);
        card->setItemCount(materials[index].count);
        card->setItemNameColor(kMaterialNameColor);
    }
}

const JsonValue& triesOfFormulas() {
    return DatModule::sharedDatModule().userData.get("skill_formulation");
}

}  // namespace

void UIEquipment::bind(Binder& b) {
    b.member("m_ListPane", m_ListPane);
    b.member("m_noFormulas", m_noFormulas);
    b.member("m_ItemPicture", m_ItemPicture);
    b.member("m_ItemTitle", m_ItemTitle);
    b.member("m_ItemDesc", m_ItemDesc);
    b.member("m_ItemRate", m_ItemRate);
    b.member("m_lacksMaterials", m_lacksMaterials);
    b.member("m_commonSynType", m_commonSynType);
    b.member("m_commonSynCost", m_commonSynCost);
    b.member("m_goldSynCost", m_goldSynCost);
    b.member("m_coinSynBtn", m_coinSynBtn);
    b.member("m_goldSynBtn", m_goldSynBtn);
    b.control("onShowTypeList", &UIEquipment::onShowTypeList);
    b.control("onSelected", &UIEquipment::onSelected);
    b.control("onCoinSynthesis", &UIEquipment::onCoinSynthesis);
    b.control("onGoldSynthesis", &UIEquipment::onGoldSynthesis);
}

void UIEquipment::revalidate() {
    // Dropped before the list is cleared, so that select() does not go back to unmark a row of the
    // old list, and so that the loop below can tell that nothing is selected yet.
    m_selectedRow = nullptr;
    m_tries = triesOfFormulas();
    m_ListPane->clear();
    m_noFormulas->setVisible(m_tries.empty());
    // Only selecting a row can switch the buttons on again. With no formulas they stay off, which
    // keeps their handlers from asking for the id of a row that does not exist.
    enableForging(false);
    for (const auto& [id, tries] : m_tries.asObject()) {
        Node* row = addRow(id);
        // The first row that could be created becomes the selection; one whose layout fails to
        // load is passed over.
        if (row && !m_selectedRow) select(*row);
    }
}

Node* UIEquipment::addRow(const std::string& formulaId) {
    Node* row = LayoutReaderHelper::createNode("node_equip_formula", this);
    if (!row) return nullptr;
    const Formula formula = Formula::withId(formulaId);
    showMaterials(*row, formula.materials);
    row->childByTag<ItemCard>(kProductTag)->showItem(formula.productId);
    // The tag is the only place where the row keeps its id: "12" is stored as 12, and
    // selectedFormulaId() makes "12" of it again. An id that is not a plain number would not
    // survive the round trip.
    row->setTag(leadingInt(formulaId));
    m_ListPane->appendChild(row);
    return row;
}

void UIEquipment::onSelected(Object* sender) {
    // The sender is a control inside the row, so the row is its parent. A tap on the row already
    // selected changes nothing.
    Node* row = as<Node>(sender)->parent();
    if (row != m_selectedRow.get()) select(*row);
}

// The old row loses its mark before m_selectedRow is overwritten, and the pane is refilled last
// because it reads the id from the new selection.
void UIEquipment::select(Node& row) {
    if (m_selectedRow) m_selectedRow->childByTag(kSelectionMarkTag)->setVisible(false);
    m_selectedRow = &row;
    row.childByTag(kSelectionMarkTag)->setVisible(true);
    revalidateItemInfo();
}

std::string UIEquipment::selectedFormulaId() const {
    return stringForInt(m_selectedRow->tag());
}

// Needs a selected row. The buttons depend on the materials in the pack alone; neither price is
// compared with what the player owns.
void UIEquipment::revalidateItemInfo() {
    const Formula formula = Formula::withId(selectedFormulaId());
    const JsonValue& product = getUnitByID(&DatModule::itembase, formula.productId);
    m_ItemPicture->setFrame(ItemCard::pictureFrame(product["image"].asString()));
    m_ItemTitle->setString(getString(product["name"].asString()));
    m_ItemDesc->setString(getString(product["desc"].asString()));
    m_ItemRate->setString(rateText(formula.coinRate(m_tries.get(selectedFormulaId()).asInt())));
    m_commonSynCost->setString(formula.cost);
    m_commonSynType->setFrame(UtilTool::getResFrameBy(formula.costType));
    m_goldSynCost->setString(formula.goldCost);

    const bool supplied = formula.isHasFormulaonItem(GamePlayerMgr::getItemData());
    m_lacksMaterials->setVisible(!supplied);
    enableForging(supplied);
}

void UIEquipment::enableForging(bool enabled) {
    m_coinSynBtn->setEnabled(enabled);
    m_goldSynBtn->setEnabled(enabled);
}

void UIEquipment::onCoinSynthesis() {
    HttpNetworkManager::requestFormularSynthesis({this, &UIEquipment::onForged}, selectedFormulaId(),
                                                 HttpNetworkManager::Payment::Coin);
}

void UIEquipment::onForged(const CallReply& reply) {
    // A lost roll has spent its materials and price too, and counts as a try.
    reply.mergeBaseData();
    // Read after the merge, so that the chance shown next already counts this roll.
    m_tries = triesOfFormulas();
    // The list may have been rebuilt without any row while the request was under way.
    if (m_selectedRow) revalidateItemInfo();
    if (reply.ok()) playEffectEquipCombine();
}

// The popup gets its own copy of the id, so selecting another row later does not change what it
// forges. Its revalidate() comes last because it looks up the formula by that id.
void UIEquipment::onGoldSynthesis() {
    MainScene* hub = GameManager::sharedGameManager().mainScene;
    auto* popup = hub ? openPopup<UIEquipGoldConfirmAlert>(*hub, "menu_equip_gold_syn") : nullptr;
    if (!popup) return;
    popup->setFormularId(selectedFormulaId());
    popup->setNodeEquip(this);
    popup->revalidate();
}

void UIEquipment::playEffectEquipCombine() {
    if (!m_selectedRow) return;
    EffectOptions options;
    options.position = kEffectPosition;
    // Each visible material card plays the animation numbered like its tag, so card 2 plays
    // "wupin2_anim"; the product card then plays its own.
    for (int tag = 1; tag <= kLastMaterialTag; ++tag) {
        Node* card = m_selectedRow->childByTag(tag);
        if (card->isVisible()) GamePlayerMgr::playEffectOn(card, fmt::format("wupin{}_anim", tag), options);
    }
    GamePlayerMgr::playEffectOn(m_selectedRow->childByTag(kProductTag), "wupinhecheng_anim", options);
}

}  // namespace tarvo
