#include "engine/widgets/MenuItem.h"

#include "engine/resources/FrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Press.h"

namespace tarvo {
namespace {

constexpr int kImageZ = -1;

Node* spriteOf(SpriteFrame* frame) {
    return frame ? create<Sprite>(frame) : nullptr;
}

Node* spriteOf(std::string_view picture) {
    return spriteOf(FrameCache::shared().picture(picture));
}

}  // namespace

void MenuItem::activate() {
    if (!m_enabled || !m_handler) return;
    const Handler handler = m_handler;  // it may replace itself
    handler(this);
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
    onStateChanged();
}

void MenuItem::setSelected(bool selected) {
    m_selected = selected;
    onStateChanged();
}

void MenuItem::visit(Renderer& renderer, const Affine& parentToWorld) {
    Node::visit(renderer, m_selected && m_zoomsOnPress ? pressedLook(*this, parentToWorld) : parentToWorld);
}

MenuItemImage::MenuItemImage(std::string_view normal, std::string_view selected, std::string_view disabled) {
    setNormalPicture(normal);
    setSelectedPicture(selected);
    setDisabledPicture(disabled);
}

void MenuItemImage::setNormalImage(Node* image) {
    replaceImage(m_normalImage, image);
    if (image) setSize(image->size());
}

void MenuItemImage::setNormalFrame(SpriteFrame* frame) {
    setNormalImage(spriteOf(frame));
}

void MenuItemImage::setNormalPicture(std::string_view name) {
    setNormalImage(spriteOf(name));
}

void MenuItemImage::setSelectedPicture(std::string_view name) {
    setSelectedImage(spriteOf(name));
}

void MenuItemImage::setDisabledPicture(std::string_view name) {
    setDisabledImage(spriteOf(name));
}

void MenuItemImage::setColor(Color color) {
    MenuItem::setColor(color);
    for (Node* image : images()) image->setColor(color);
}

void MenuItemImage::setOpacity(int opacity) {
    MenuItem::setOpacity(opacity);
    for (Node* image : images()) image->setOpacity(opacity);
}

void MenuItemImage::replaceImage(Ref<Node>& slot, Node* image) {
    if (slot == image) return;
    removeChild(slot);
    slot = image;
    if (image) {
        image->setAnchor({});
        image->setPosition({});
        addChild(image, kImageZ);
    }
    onStateChanged();
}

void MenuItemImage::onStateChanged() {
    const Node* shown = m_normalImage;
    if (isSelected() && m_selectedImage) shown = m_selectedImage;
    if (!isEnabled() && m_disabledImage) shown = m_disabledImage;
    for (Node* image : images()) image->setVisible(image == shown);
}

std::vector<Node*> MenuItemImage::images() const {
    std::vector<Node*> present{m_normalImage, m_selectedImage, m_disabledImage};
    std::erase(present, nullptr);
    return present;
}

}  // namespace tarvo
