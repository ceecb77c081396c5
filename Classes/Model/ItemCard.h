// An item's picture in its rarity frame, with its name and, on demand, a count, a price and two marks.
#pragma once

#include <string>

#include "engine/layout/LayoutLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"

namespace tarvo {

class ItemCard final : public LayoutLayer {
public:
    static constexpr int kNoCostType = -1;

    // The picture of an item table's "image"; null for "0" or a missing file.
    static SpriteFrame* pictureFrame(const std::string& image);
    static SpriteFrame* rarityFrame(const std::string& rare);

    const std::string& getItemIID() const { return m_itemId; }
    void setItemIID(std::string id) { m_itemId = std::move(id); }
    // Redraws the card from its id and deselects it. With the id "0" it keeps what it shows.
    void revalidate();
    // The two in one.
    void showItem(std::string id);

    // The item's own name, whatever the name line shows.
    const std::string& getItemName() const { return m_name; }
    // An empty text takes the name line away.
    void setItemName(const std::string& text);
    void setItemNameAndCount(const std::string& name, int count);
    void setItemCount(int count);
    void setItemNameColor(Color color) { m_ItemName->setColor(color); }

    void setPrice(const std::string& text);
    void setCostType(int resId);
    void setItemSelectedState();
    void setItemNormState();
    void setItemEquipState(bool equipped);

    // The picture takes touches once it has a handler. The sender is photo(): findAncestor() gives the card.
    template <class Owner, class... Sender>
    void setPhotoHandler(Owner* owner, void (Owner::*method)(Sender...), Object* userObject = nullptr) {
        m_Photo->setHandler(owner, method);
        m_Photo->setUserObject(userObject);
        m_Photo->setEnabled(true);
    }
    // For a card on a popup.
    void setPhotoPriority(int priority);
    MenuItemImage* photo() const { return m_Photo; }

private:
    void bind(Binder& b) override;
    void showPicture(SpriteFrame* frame);

    std::string m_itemId;
    std::string m_name;

    Ref<Menu> m_photoMenu;
    Ref<MenuItemImage> m_Photo;
    Ref<Sprite> m_propsRare;
    Ref<NineSlice> m_SelectedSpr;
    Ref<NineSlice> m_nameSlip;
    Ref<Label> m_ItemName;
    Ref<NineSlice> m_priceSlip;
    Ref<Label> m_ItemPrice;
    Ref<Sprite> m_costType;
    Ref<Label> m_EquipUpState;
};

}  // namespace tarvo
