/*
 * Fills one cell of the handbook's grid: bind ties the layout's named nodes to the members, and
 * revalidate writes a general's data into them.
 */
#include "Classes/Scenes/GeneralHandBook/GeneralHandBookItem.h"

#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Model/ItemCard.h"

#include <fmt/core.h>

namespace tarvo {

void GeneralHandBookItem::bind(Binder& b) {
    b.member("m_collectedGround", m_collectedGround);
    b.member("m_Photo", m_Photo);
    b.member("m_propsRare", m_propsRare);
    b.member("m_RareNum", m_RareNum);
    b.member("m_Name", m_Name);
}

void GeneralHandBookItem::revalidate(int index, const JsonValue& general, bool collected) {
    m_RareNum->setString(fmt::format("NO.{}", index + 1));
    m_Name->setString(general["name"].asString());
    m_propsRare->setFrame(ItemCard::rarityFrame(general["rare"].asString()));
    m_collectedGround->setVisible(collected);
    // Without this call the photo keeps the frame it already had, so an uncollected general's face
    // is not given away.
    if (collected) m_Photo->setNormalFrame(GamePlayerMgr::getSamuriPhotoFrameBySid(general["id"].parseInt()));
}

}  // namespace tarvo
