/*
 * Draws an item from the id that the card holds: the id selects a row of the item table, and the
 * row supplies name, picture and rarity frame. Setting the id alone changes nothing on screen
 * until revalidate() runs. The plain name is kept apart from the text on the name line, so that a
 * count can be added to it again and again. Price, cost type and equipped mark are set on their
 * own and outlast a redraw.
 */
#include "Classes/Model/ItemCard.h"

#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/ResIcons.h"
#include "Classes/Utilites/UpgradablePath.h"
#include "engine/resources/FrameCache.h"

#include <fmt/core.h>

namespace tarvo {
namespace {

constexpr std::string_view kNone = "0";
constexpr std::string_view kHeadPrefix = "hwj";
// The opening of the rarity frame. A general's head is larger than an item's picture.
constexpr float kPictureSide = 80;

}  // namespace

// The prefix may stand anywhere in the name. "hwj12" leads to "wjimage/hwj12.png", "sword" to
// "itemimage/sword.png", each then passed through the upgradable path.
SpriteFrame* ItemCard::pictureFrame(const std::string& image) {
    if (image == kNone) return nullptr;
    const bool isHead = image.find(kHeadPrefix) != std::string::npos;
    const std::string file = fmt::format("{}/{}.png", isHead ? "wjimage" : "itemimage", image);
    return FrameCache::shared().picture(getUpgradablePathFromRelativePath(file));
}

SpriteFrame* ItemCard::rarityFrame(const std::string& rare) {
    return FrameCache::shared().picture(fmt::format("ui_frame_props_fg{}.png", rare));
}

// The other methods use these fields without a null check, so binding has to be done before the
// card is drawn.
void ItemCard::bind(Binder& b) {
    b.member("m_photoMenu", m_photoMenu);
    b.member("m_Photo", m_Photo);
    b.member("m_propsRare", m_propsRare);
    b.member("m_SelectedSpr", m_SelectedSpr);
    b.member("m_nameSlip", m_nameSlip);
    b.member("m_ItemName", m_ItemName);
    b.member("m_priceSlip", m_priceSlip);
    b.member("m_ItemPrice", m_ItemPrice);
    b.member("m_costType", m_costType);
    b.member("m_EquipUpState", m_EquipUpState);
}

void ItemCard::revalidate() {
    if (m_itemId == kNone) return;
    const JsonValue& row = getUnitByID(&DatModule::itembase, m_itemId);
    m_name = getString(row["name"].asString());
    setItemName(m_name);
    // A row with the image "0" leaves the picture untouched, whereas a missing file hands null to
    // showPicture().
    if (const std::string& image = row["image"].asString(); image != kNone) showPicture(pictureFrame(image));
    m_propsRare->setFrame(rarityFrame(row["rare"].asString()));
    setItemNormState();
}

void ItemCard::showItem(std::string id) {
    setItemIID(std::move(id));
    revalidate();
}

void ItemCard::showPicture(SpriteFrame* frame) {
    m_Photo->setNormalFrame(frame);
    // Only the width counts: a picture 160 wide is scaled by 0.5. Without a frame there is no size
    // to read, and the scale stays.
    if (frame) m_Photo->setScale(kPictureSide / frame->size().width);
}

void ItemCard::setItemName(const std::string& text) {
    m_ItemName->setString(text);
    m_nameSlip->setVisible(!text.empty());
}

void ItemCard::setItemNameAndCount(const std::string& name, int count) {
    setItemName(fmt::format("{}*{}", name, count));
}

void ItemCard::setItemCount(int count) {
    // Starts from the plain name, so counts of 3 and then 5 end in "*5", not "*3*5".
    if (m_itemId != kNone) setItemNameAndCount(m_name, count);
}

void ItemCard::setPrice(const std::string& text) {
    m_ItemPrice->setString(text);
    m_priceSlip->setVisible(!text.empty());
}

void ItemCard::setCostType(int resId) {
    m_costType->setVisible(resId != kNoCostType);
    m_costType->setFrame(UtilTool::getResFrameBy(resId));
}

void ItemCard::setItemSelectedState() {
    m_SelectedSpr->setVisible(true);
}

void ItemCard::setItemNormState() {
    m_SelectedSpr->setVisible(false);
}

void ItemCard::setItemEquipState(bool equipped) {
    m_EquipUpState->setVisible(equipped);
}

void ItemCard::setPhotoPriority(int priority) {
    m_photoMenu->setTouchPriority(priority);
}

}  // namespace tarvo
