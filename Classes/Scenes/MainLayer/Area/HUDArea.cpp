/*
 * Turns a touch on the map into an area id by reading the red value of a mask picture at the
 * touched point. The id picks the sprite shown as pressed while the finger is on the map, and on
 * release it opens the popup for that area. The popup answers through resumeChoosing, which
 * restores the hint, or through setAreanComplete, which updates the hub and closes the map.
 */
#include "Classes/Scenes/MainLayer/Area/HUDArea.h"

#include <fmt/core.h>

#include "Classes/Components/Makers.h"
#include "Classes/Components/NUILableTTF.h"
#include "Classes/Constants/TouchPriority.h"
#include "Classes/Scenes/MainLayer/Area/HUDAreaSamuri.h"
#include "Classes/Scenes/MainScene.h"
#include "engine/resources/FrameCache.h"
#include "engine/resources/MutableTexture.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace tarvo {
namespace {

// Null for a number that is no area.
SpriteFrame* normalFrame(int area) {
    return FrameCache::shared().find(fmt::format("map_{}_01.png", area));
}

SpriteFrame* pressedFrame(int area) {
    return FrameCache::shared().find(fmt::format("map_{}_02.png", area));
}

}  // namespace

void HUDArea::bind(Binder& b) {
    b.member("m_MapContainer", m_MapContainer);
    b.member("m_Tip", m_Tip);
}

void HUDArea::onLayoutLoaded() {
    swallowTouchesAt(TouchPriority::Popup);
}

void HUDArea::onEnter() {
    m_hitMask = create<MutableTexture>("ui/map_guide.png");
    resumeChoosing();
}

// A player sees the map once.
void HUDArea::onExit() {
    for (const char* picture : {"ui/map.png", "ui/mapbg01.png"}) TextureCache::shared().remove(picture);
    FrameCache::shared().removeSheet("ui/map.plist");
}

bool HUDArea::onTouchBegan(const Touch& touch) {
    // The point is first converted to the container's own coordinates, in which the mask is read.
    // A pixel whose red is 3 selects area 3.
    m_selectedArea = m_hitMask->pixelAt(m_MapContainer->fromWorld(touch.location)).r;
    responseByTag(m_selectedArea);
    return true;
}

// The area stays the one found when the touch began: sliding onto a neighbour does not select it,
// and leaving the container only lifts the highlight.
void HUDArea::onTouchMoved(const Touch& touch) {
    if (m_MapContainer->containsWorldPoint(touch.location)) {
        responseByTag(m_selectedArea);
    } else {
        restoreStateBytag(m_selectedArea);
    }
}

void HUDArea::onTouchEnded(const Touch&) {
    restoreStateBytag(m_selectedArea);
    showSamuri(m_selectedArea);
}

void HUDArea::onTouchCancelled(const Touch&) {
    restoreStateBytag(m_selectedArea);
}

void HUDArea::responseByTag(int area) {
    showRegion(area, pressedFrame(area));
}

void HUDArea::restoreStateBytag(int area) {
    showRegion(area, normalFrame(area));
}

// An id without a sprite or a frame changes nothing, so callers pass on whatever the mask gave.
void HUDArea::showRegion(int area, SpriteFrame* frame) {
    auto* region = m_MapContainer->childByTag<Sprite>(area);
    if (region && frame) region->setFrame(frame);
}

void HUDArea::showSamuri(int area) {
    // The frame lookup doubles as the test for a real area: an id of 0 asks for "map_0_01.png",
    // and no popup opens unless that frame exists.
    if (!normalFrame(area)) return;
    auto* popup = LayoutReaderHelper::createLayer<HUDAreaSamuri>("hud_area_choose_samuri", this, size());
    if (!popup) return;
    popup->setAreaId(area);
    addPopup(*this, popup);
    m_Tip->setString("tuto_hint4");
}

void HUDArea::resumeChoosing() {
    m_Tip->setString("tuto_hint5");
}

void HUDArea::setAreanComplete() {
    if (auto* hub = findAncestor<MainScene>()) hub->updateArea();
    removeFromParent();
}

}  // namespace tarvo
