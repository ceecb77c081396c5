// A button of any size, with a stretched background and a title for each state, and an optional icon.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/scene/Layer.h"
#include "engine/widgets/ControlEvent.h"

namespace tarvo {

class Label;
class NineSlice;
class SpriteFrame;

// Centred on its position. Until setSize() it is as large as its normal background, or else as its title.
class ControlButton : public Layer {
public:
    using Handler = std::function<void(Object* sender, ControlEvent)>;
    static constexpr int kTouchPriority = 1;

    // The background is a frame or picture file.
    explicit ControlButton(std::string_view background = {});
    ~ControlButton() override;

    // The method takes the sender and the event, or nothing.
    void addHandler(Handler handler, ControlEvent event = ControlEvent::TouchUpInside);
    template <class Owner>
    void addHandler(Owner* owner, void (Owner::*method)(Object*, ControlEvent),
                    ControlEvent event = ControlEvent::TouchUpInside) {
        addHandler(guarded(owner, method), event);
    }
    template <class Owner>
    void addHandler(Owner* owner, void (Owner::*method)(), ControlEvent event = ControlEvent::TouchUpInside) {
        addHandler([call = guarded(owner, method)](Object*, ControlEvent) { call(); }, event);
    }
    void removeHandlers(ControlEvent event = ControlEvent::TouchUpInside);

    ControlState state() const;
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Set while a finger is on the button, and cleared before the up-inside handlers run.
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    void setZoomsOnPress(bool zooms) { m_zoomsOnPress = zooms; }

    // A state without a look of its own borrows: highlighted from selected, and all from normal.
    // A disabled button that borrows its background is dimmed.
    void setBackgroundForState(SpriteFrame* frame, ControlState state);
    void setBackgroundForState(std::string_view picture, ControlState state);
    // Replaces the backgrounds of all states. The button keeps a size that was set.
    void setBackground(std::string_view normal, std::string_view pressed = {},
                       std::string_view disabled = {});
    SpriteFrame* backgroundForState(ControlState state) const { return look(state).background; }
    NineSlice* background() const { return m_background; }

    // A title too wide for the button is set smaller.
    virtual void setTitleForState(const std::string& title, ControlState state);
    void setTitle(const std::string& title) { setTitleForState(title, ControlState::Normal); }
    std::string titleForState(ControlState state) const;
    void setTitleColorForState(Color color, ControlState state);
    void setTitleFont(std::string fontName, float fontSize);
    // The room kept free of the title at either side, and how far off the middle title and icon stand.
    void setTitleMargin(float margin);
    void setTitleOffset(Point offset);
    Label* titleLabel() const { return m_title; }

    // Stands left of the title, or alone in the middle. Null takes it away.
    void setIcon(Node* icon);

    void setSize(Size size) override;
    void setColor(Color color) override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onExit() override { endPress(); }

private:
    struct Look {
        Ref<SpriteFrame> background;
        std::optional<std::string> title;
        std::optional<Color> titleColor;
    };
    struct Subscription {
        ControlEvent event;
        Handler handler;
    };

    Look& look(ControlState state) { return m_looks[static_cast<std::size_t>(state)]; }
    const Look& look(ControlState state) const { return m_looks[static_cast<std::size_t>(state)]; }
    template <class Piece>
    const Piece& borrowed(Piece Look::*piece, ControlState state) const;
    void refresh();
    void arrange();
    Size naturalSize() const;
    void endPress();
    void send(ControlEvent event);

    std::array<Look, 4> m_looks;
    std::vector<Subscription> m_subscriptions;
    Ref<NineSlice> m_background;
    Ref<Label> m_title;
    Ref<Node> m_icon;
    std::optional<Size> m_preferredSize;
    float m_titleMargin = 14;
    Point m_titleOffset;
    bool m_enabled = true;
    bool m_highlighted = false;
    bool m_selected = false;
    bool m_pressed = false;
    bool m_scrolling = false;
    bool m_zoomsOnPress = true;
};

}  // namespace tarvo
