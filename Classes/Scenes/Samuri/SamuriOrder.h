// The popup over a generals list with which the player chooses how all such lists are sorted.
#pragma once

#include "Classes/Scenes/Samuri/SamuriSorting.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class SamuriList;
class Sprite;

class SamuriOrder final : public LayoutLayer {
public:
    // Adds a hidden popup to the pane of the list, which must be at least 320 high. While it shows, the
    // popup takes every touch but those of `filterButton`, whose handler is to call toggle().
    static SamuriOrder* addOver(SamuriList& list, Layer& filterButton);
    // The list is sorted when the popup closes.
    void toggle();

    SortKey getOrder() const { return m_settings.key; }
    bool getIsAcending() const { return m_settings.ascending; }
    bool getisFormation() const { return m_settings.formationFirst; }
    bool getisFresh() const { return m_settings.freshFirst; }

private:
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    bool onTouchBegan(const Touch&) override { return isShown(); }
    void onButtonOrder(Object* sender);
    void revalidate();

    SortSettings m_settings = SortSettings::load();
    Weak<SamuriList> m_list;

    Ref<Layer> m_Menu;
    Ref<Sprite> m_sprLv;
    Ref<Sprite> m_sprRare;
    Ref<Sprite> m_sprEvo;
    Ref<Sprite> m_sprDescending;
    Ref<Sprite> m_sprFormation;
    Ref<Sprite> m_sprFresh;
};

}  // namespace tarvo
