// The map on which a new player picks a kingdom. It stays until the server has accepted one.
#pragma once

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class MutableTexture;
class NUILableTTF;
class SpriteFrame;

class HUDArea final : public LayoutLayer {
public:
    // What the confirmation popup reports.
    void setAreanComplete();
    void resumeChoosing();

private:
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void responseByTag(int area);
    void restoreStateBytag(int area);
    void showRegion(int area, SpriteFrame* frame);
    void showSamuri(int area);

    Ref<MutableTexture> m_hitMask;  // a pixel's red is the id of its area
    int m_selectedArea = 0;

    Ref<Layer> m_MapContainer;  // a sprite for each area, tagged with its id
    Ref<NUILableTTF> m_Tip;
};

}  // namespace tarvo
