// The home screen: the first team's cards, the strip of game modes and a column of buttons at either side.
#pragma once

#include "engine/layout/LayoutLayer.h"
#include "libs/UIExt/AcyclicGallery.h"

namespace tarvo {

class CallReply;
class MainCenter;
class MainLeft;
class MainRight;

class UIMainLayer final : public LayoutLayer, public AcyclicGalleryDelegate {
public:
    // Null while another menu screen is shown.
    static UIMainLayer* current();

    void updateSamuriScrollMenu();

    Ref<MainLeft> _leftPane;
    Ref<MainRight> _rightPane;
    Ref<MainCenter> _centerPane;

private:
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onEnter() override;
    void onEnterFinished() override;
    void onGalleryItemSelected(Node* item, AcyclicGallery* gallery) override;
    void onResponseListComplete(const CallReply& reply);

    Ref<Layer> m_SamuriScrollView;
    Ref<Layer> m_menuScrollPan;
    Ref<Node> m_emptyTeam;
};

}  // namespace tarvo
