/*
 * Fills four bound widgets from an item's table row, or puts them back to an empty slot. The
 * widgets are members of the layout, so bind must have run before show or clear.
 */
#include "Classes/Scenes/Samuri/EquipView.h"

#include "Classes/Model/ItemCard.h"
#include "base/JsonValue.h"

namespace tarvo {
namespace {

// A label of text keys passes over an empty text.
constexpr char kBlank[] = " ";

}  // namespace

void EquipView::bind(Binder& b) {
    b.member("m_Photo", m_Photo);
    b.member("m_propsRare", m_propsRare);
    b.member("m_EquipName", m_EquipName);
    b.member("m_pEquipDesc", m_pEquipDesc);
}

void EquipView::show(const JsonValue& item) {
    m_Photo->setNormalFrame(ItemCard::pictureFrame(item["image"].asString()));
    m_propsRare->setFrame(ItemCard::rarityFrame(item["rare"].asString()));
    m_EquipName->setString(item["name"].asString());
    m_pEquipDesc->setString(item["desc"].asString());
}

void EquipView::clear() {
    m_Photo->setNormalPicture("ui_frame_props_fg1.png");
    // Without this the previous item's rarity frame would stay around the empty slot.
    m_propsRare->setFrame(nullptr);
    m_EquipName->setString(kBlank);
    m_pEquipDesc->setString(kBlank);
}

}  // namespace tarvo
