// What a menu offers: an area that calls its handler when it is tapped, bare or with a picture per state.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"

namespace tarvo {

class SpriteFrame;

class MenuItem : public Node {
public:
    using Handler = std::function<void(Object* sender)>;

    MenuItem() { setAnchor(kAnchorCenter); }

    // Replaces the handler. The method takes the sender, or nothing.
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    template <class Owner, class... Sender>
    void setHandler(Owner* owner, void (Owner::*method)(Sender...)) {
        setHandler([call = guarded(owner, method)]([[maybe_unused]] Object* sender) {
            call(static_cast<Sender>(sender)...);
        });
    }
    void activate();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Selected means that a finger is on it.
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    void setZoomsOnPress(bool zooms) { m_zoomsOnPress = zooms; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

protected:
    virtual void onStateChanged() {}

private:
    Handler m_handler;
    bool m_enabled = true;
    bool m_selected = false;
    bool m_zoomsOnPress = false;
};

// Takes the size of its normal image, which also stands in for the other two. Null takes an image away.
class MenuItemImage : public MenuItem {
public:
    explicit MenuItemImage(std::string_view normal = {}, std::string_view selected = {},
                           std::string_view disabled = {});

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image) { replaceImage(m_selectedImage, image); }
    void setDisabledImage(Node* image) { replaceImage(m_disabledImage, image); }
    Node* normalImage() const { return m_normalImage; }

    // A sprite of the frame, or of the frame or picture file of that name.
    void setNormalFrame(SpriteFrame* frame);
    void setNormalPicture(std::string_view name);
    void setSelectedPicture(std::string_view name);
    void setDisabledPicture(std::string_view name);

    // Both reach the images.
    void setColor(Color color) override;
    void setOpacity(int opacity) override;

private:
    void replaceImage(Ref<Node>& slot, Node* image);
    void onStateChanged() final;
    std::vector<Node*> images() const;

    Ref<Node> m_normalImage;
    Ref<Node> m_selectedImage;
    Ref<Node> m_disabledImage;
};

}  // namespace tarvo
