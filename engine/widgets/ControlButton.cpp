#include "engine/widgets/ControlButton.h"

#include <algorithm>

#include "engine/resources/FrameCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/widgets/Press.h"
#include "engine/widgets/Viewport.h"

namespace tarvo {
namespace {

constexpr int kBackgroundZ = -1;
constexpr int kTitleZ = 1;
constexpr float kIconGap = 6;

Color dimmed(Color color) {
    const auto dim = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * 3 / 5); };
    return {dim(color.r), dim(color.g), dim(color.b)};
}

}  // namespace

ControlButton::ControlButton(std::string_view background)
    : m_background(createRef<NineSlice>()), m_title(createRef<Label>()) {
    setIgnoresAnchor(false);
    setCascadesOpacity(true);
    swallowTouchesAt(kTouchPriority);
    addChild(m_background, kBackgroundZ);
    addChild(m_title, kTitleZ);
    setBackground(background);
}

ControlButton::~ControlButton() = default;

void ControlButton::addHandler(Handler handler, ControlEvent event) {
    if (handler) m_subscriptions.push_back({event, std::move(handler)});
}

void ControlButton::removeHandlers(ControlEvent event) {
    std::erase_if(m_subscriptions, [event](const Subscription& each) { return each.event == event; });
}

ControlState ControlButton::state() const {
    if (!m_enabled) return ControlState::Disabled;
    if (m_highlighted) return ControlState::Highlighted;
    return m_selected ? ControlState::Selected : ControlState::Normal;
}

void ControlButton::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) endPress();
    refresh();
}

void ControlButton::setHighlighted(bool highlighted) {
    if (std::exchange(m_highlighted, highlighted) != highlighted) refresh();
}

void ControlButton::setSelected(bool selected) {
    m_selected = selected;
    refresh();
}

void ControlButton::setBackgroundForState(SpriteFrame* frame, ControlState state) {
    look(state).background = frame;
    refresh();
}

void ControlButton::setBackgroundForState(std::string_view picture, ControlState state) {
    setBackgroundForState(FrameCache::shared().picture(picture), state);
}

void ControlButton::setBackground(std::string_view normal, std::string_view pressed,
                                  std::string_view disabled) {
    setBackgroundForState(normal, ControlState::Normal);
    setBackgroundForState(pressed, ControlState::Highlighted);
    setBackgroundForState(pressed, ControlState::Selected);
    setBackgroundForState(disabled, ControlState::Disabled);
}

void ControlButton::setTitleForState(const std::string& title, ControlState state) {
    look(state).title = title;
    refresh();
}

std::string ControlButton::titleForState(ControlState state) const {
    return borrowed(&Look::title, state).value_or("");
}

void ControlButton::setTitleColorForState(Color color, ControlState state) {
    look(state).titleColor = color;
    refresh();
}

void ControlButton::setTitleFont(std::string fontName, float fontSize) {
    m_title->setFontName(std::move(fontName));
    m_title->setFontSize(fontSize);
    arrange();
}

void ControlButton::setTitleMargin(float margin) {
    m_titleMargin = margin;
    arrange();
}

void ControlButton::setTitleOffset(Point offset) {
    m_titleOffset = offset;
    arrange();
}

void ControlButton::setIcon(Node* icon) {
    removeChild(m_icon);
    m_icon = icon;
    addChild(icon);
    arrange();
}

void ControlButton::setSize(Size size) {
    m_preferredSize = size;
    arrange();
}

void ControlButton::setColor(Color color) {
    Layer::setColor(color);
    refresh();
}

template <class Piece>
const Piece& ControlButton::borrowed(Piece Look::*piece, ControlState state) const {
    if (state == ControlState::Highlighted && !(look(state).*piece)) state = ControlState::Selected;
    return look(state).*piece ? look(state).*piece : look(ControlState::Normal).*piece;
}

void ControlButton::refresh() {
    const Look& disabled = look(ControlState::Disabled);
    const bool dims = !m_enabled && !disabled.background;
    const Color titleColor = borrowed(&Look::titleColor, state()).value_or(kWhite);
    m_background->setFrame(borrowed(&Look::background, state()));
    m_background->setColor(dims ? dimmed(color()) : color());
    m_title->setString(titleForState(state()));
    m_title->setColor(dims && !disabled.titleColor ? dimmed(titleColor) : titleColor);
    arrange();
}

Size ControlButton::naturalSize() const {
    if (const SpriteFrame* normal = backgroundForState(ControlState::Normal)) return normal->size();
    m_title->setMaxWidth(0);
    return {m_title->size().width + 2 * m_titleMargin, m_title->size().height};
}

void ControlButton::arrange() {
    const Size area = m_preferredSize ? *m_preferredSize : naturalSize();
    Layer::setSize(area);
    m_background->setSize(area);
    m_background->centerIn(area);

    const float iconWidth = m_icon ? m_icon->boundsInParent().size.width : 0;
    const float iconRoom = m_icon && !m_title->string().empty() ? iconWidth + kIconGap : iconWidth;
    m_title->setMaxWidth(std::max(area.width - 2 * m_titleMargin - iconRoom, 1.0f));
    const Point middle = area.center() + m_titleOffset;
    m_title->setPosition(middle + Point{iconRoom / 2, 0});
    if (!m_icon) return;
    m_icon->centerIn(area);
    m_icon->setPosition(middle - Point{(m_title->size().width + iconRoom - iconWidth) / 2, 0});
}

void ControlButton::visit(Renderer& renderer, const Affine& parentToWorld) {
    const bool sinks = m_zoomsOnPress && m_pressed && m_highlighted;
    Layer::visit(renderer, sinks ? pressedLook(*this, parentToWorld) : parentToWorld);
}

bool ControlButton::onTouchBegan(const Touch& touch) {
    if (!m_enabled || !isShownAt(*this, touch.location)) return false;
    m_pressed = true;
    m_scrolling = false;
    setHighlighted(true);
    send(ControlEvent::TouchDown);
    return true;
}

void ControlButton::onTouchMoved(const Touch& touch) {
    if (!m_pressed) return;
    const bool inside = isShownAt(*this, touch.location);
    m_scrolling = m_scrolling || hasBecomeScrolling(*this, touch);
    setHighlighted(inside && !m_scrolling);
    if (inside) send(ControlEvent::DragInside);
}

void ControlButton::onTouchEnded(const Touch& touch) {
    const bool tapped = m_pressed && !m_scrolling && isShownAt(*this, touch.location);
    endPress();
    if (tapped) send(ControlEvent::TouchUpInside);
}

void ControlButton::onTouchCancelled(const Touch&) {
    endPress();
}

void ControlButton::endPress() {
    if (std::exchange(m_pressed, false)) setHighlighted(false);
}

void ControlButton::send(ControlEvent event) {
    // A copy, since a handler may change the handlers.
    for (const Subscription& each : std::vector(m_subscriptions)) {
        if (each.event == event) each.handler(this, event);
    }
}

}  // namespace tarvo
