/*
 * Builds a prize row from a layout file: the item goes on its card, and the name label ends in the
 * count, so 5 appears as "*5".
 */
#include "Classes/Scenes/Pvp/PrizeRow.h"

#include "Classes/Model/ItemCard.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "engine/scene/Label.h"

namespace tarvo {
namespace {

constexpr int kCardTag = 1;
constexpr int kNameTag = 2;

}  // namespace

Node* createPrizeRow(std::string_view file, Node& owner, const JsonValue& prize) {
    Node* row = LayoutReaderHelper::createNode(file, &owner);
    auto* card = row ? row->childByTag<ItemCard>(kCardTag) : nullptr;
    // A row without a card is still returned, with its other children untouched.
    if (!card) return row;
    card->showItem(stringForInt(prize["item_id"].asInt()));
    card->setItemName("");
    if (auto* name = row->childByTag<Label>(kNameTag)) {
        name->setString(jointStringAndInt(card->getItemName() + "*", prize["count"].asInt()));
    }
    return row;
}

}  // namespace tarvo
