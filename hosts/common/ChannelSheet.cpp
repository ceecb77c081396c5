/*
 * Runs the payment sheet as a small state machine: Closed, Asking, Paying, Told, then Asking again
 * for a waiting order or Closed. ask() and showNext() bring up an order, SheetLayer turns touches
 * into answer(), and the payment's reply comes back through onPaid() to tell(), whose short
 * message ends in showNext(). Both the sheet and the message are a fresh scene that replaces the
 * last by way of close(). Orders wait in m_next, which has room for one and is cleared by close(),
 * so whoever needs it afterwards takes it out first.
 */
#include "hosts/common/ChannelSheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Log.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Stage.h"

namespace tarvo {
namespace {

// Below every priority of the game's own, so the sheet is offered each touch first.
constexpr int kSheetTouchPriority = -1000;
// How long the result stays up; an order that comes in this time waits for showNext().
constexpr float kWordSeconds = 1.6f;

constexpr Color kBackdrop{0, 0, 0, 150};
constexpr Color kPanel{248, 248, 250};
constexpr Color kInk{31, 35, 41};
constexpr Color kFaint{138, 143, 153};
constexpr Color kRule{226, 228, 232};
constexpr Color kPayFill{22, 119, 255};
constexpr Color kCancelFill{234, 236, 240};
constexpr Color kToast{32, 33, 36, 235};

constexpr float kPanelWidth = 560;
constexpr float kPanelHeight = 320;
constexpr float kSideMargin = 40;
constexpr float kCornerRadius = 18;
constexpr float kButtonHeight = 56;
constexpr float kButtonGap = 24;
constexpr const char* kFont = "sans";
constexpr const char* kBoldFont = "sans-Bold";

// `order` is used as a format string at run time, so the compiler does not check its {}.
struct Words {
    const char* title;
    const char* product;
    const char* order;  // {} is the order id
    const char* pay;
    const char* cancel;
    const char* paying;
    const char* paid;
    const char* failed;
};

// The channel's words, in the languages that the game speaks.
constexpr Words kEnglish{"Melka Pay", "Gold for Tarvo", "Order {}",         "Pay",
                         "Cancel",    "Paying…",        "Payment complete", "Payment failed"};
constexpr Words kSimplified{"Melka 支付", "Tarvo 元宝", "订单号 {}", "确认支付",
                            "取消",       "正在支付…",  "支付成功",  "支付失败"};
constexpr Words kTraditional{"Melka 支付", "Tarvo 元寶", "訂單編號 {}", "確認付款",
                             "取消",       "付款中…",    "付款成功",    "付款失敗"};
constexpr Words kJapanese{"Melka 決済",
                          "Tarvo 元宝",
                          "注文番号 {}",
                          "支払う",
                          "キャンセル",
                          "決済中…",
                          "お支払いが完了しました",
                          "お支払いできませんでした"};

// The exact Traditional names have to be tested before the "zh" prefix, which matches "zh-Hant"
// too and would give it Simplified words. A language with no words here gets the English ones.
const Words& wordsFor(std::string_view locale) {
    if (locale.starts_with("ja")) return kJapanese;
    if (locale == "zh-Hant" || locale == "zh-tw" || locale == "zh-hk") return kTraditional;
    if (locale.starts_with("zh")) return kSimplified;
    return kEnglish;
}

// Only a text made up of digits gets the decimals: "30" becomes "¥30.00", while "6.5" becomes
// "¥6.5" and an empty amount a bare "¥".
std::string priceOf(const std::string& amount) {
    const bool whole = !amount.empty() &&
                       std::all_of(amount.begin(), amount.end(), [](char c) { return c >= '0' && c <= '9'; });
    return whole ? "¥" + amount + ".00" : "¥" + amount;
}

// A convex outline with rounded corners; the bottom ones stay square for a sheet that rises from the edge.
std::vector<Point> roundedBox(Size size, float radius, bool squareBottom = false) {
    // Six steps of 15 degrees give seven points a corner: 28 for a whole box, 16 when the two
    // bottom corners are single points.
    constexpr int kSteps = 6;
    // Held to half the shorter side, so that the arcs of neighbouring corners meet at most and the
    // outline stays convex.
    const float r = std::min({radius, size.width / 2, size.height / 2});
    if (r <= 0) return {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    // Counterclockwise from the top right with y upwards, so that corner n sweeps the quarter turn
    // from n * 90 degrees. Corner 1 at step 3 is at 135 degrees, the middle of the top left arc.
    const Point centres[] = {
        {size.width - r, size.height - r}, {r, size.height - r}, {r, r}, {size.width - r, r}};
    std::vector<Point> corners;
    for (int corner = 0; corner < 4; ++corner) {
        if (squareBottom && corner >= 2) {
            corners.push_back(corner == 2 ? Point{0, 0} : Point{size.width, 0});
            continue;
        }
        for (int step = 0; step <= kSteps; ++step) {
            const float angle = std::numbers::pi_v<float> / 2 * (corner + static_cast<float>(step) / kSteps);
            corners.push_back(centres[corner] + Point{r * std::cos(angle), r * std::sin(angle)});
        }
    }
    return corners;
}

// Anchored at its centre, so a caller's setPosition() places the middle of the box.
DrawNode* box(Size size, Color fill, float radius, bool squareBottom = false) {
    auto* node = create<DrawNode>();
    node->setSize(size);
    node->setAnchor(kAnchorCenter);
    node->drawPolygon(roundedBox(size, radius, squareBottom), fill);
    return node;
}

Label* text(const std::string& words, float fontSize, Color color, float maxWidth, bool bold = false) {
    auto* label = create<Label>(words, bold ? kBoldFont : kFont, fontSize);
    label->setColor(color);
    label->setMaxWidth(maxWidth);
    return label;
}

DrawNode* button(const std::string& title, Size size, Color fill, Color ink) {
    DrawNode* node = box(size, fill, 12);
    Label* label = text(title, 24, ink, size.width - 16, true);
    label->setPosition(size.center());
    node->addChild(label);
    return node;
}

}  // namespace

// Takes every touch while the sheet asks or pays, and answers by the button under both ends of a touch.
class SheetLayer final : public ColorLayer {
public:
    explicit SheetLayer(ChannelSheet& sheet) : ColorLayer(kBackdrop), m_sheet(sheet) {}

    // A touch claimed while paying is ignored when it ends, so it reaches neither a button nor the
    // game. The result's scene has no such layer and leaves touches to the game.
    bool onTouchBegan(const Touch&) override {
        return m_sheet.m_state == ChannelSheet::State::Asking ||
               m_sheet.m_state == ChannelSheet::State::Paying;
    }

    void onTouchEnded(const Touch& touch) override {
        if (m_sheet.m_state != ChannelSheet::State::Asking) return;
        const auto hits = [&touch](const Node* node) {
            return node && node->containsWorldPoint(touch.start) && node->containsWorldPoint(touch.location);
        };
        // An answer can close the scene that holds this layer, so the method returns at once and
        // looks at no button afterwards. A touch that starts on one button and ends on the other
        // answers nothing.
        if (hits(m_sheet.m_payButton)) return m_sheet.answer(true);
        if (hits(m_sheet.m_cancelButton)) return m_sheet.answer(false);
    }

private:
    ChannelSheet& m_sheet;
};

// While a payment runs or its result shows, the order only waits, and a newer one replaces it: if
// A is being paid when B and then C arrive, C is shown next and B never.
void ChannelSheet::ask(Order order) {
    if (m_state == State::Paying || m_state == State::Told) {
        if (m_next) Log::debug("the channel abandons order {} for order {}", m_next->orderId, order.orderId);
        m_next = std::move(order);
        return;
    }
    if (m_state == State::Asking) {
        Log::debug("the channel abandons order {} for order {}", m_order.orderId, order.orderId);
    }
    m_next = std::move(order);
    showNext();
}

// The node still exists while paying, but hidden, so the state decides and not the pointer.
Node* ChannelSheet::payButton() const {
    return m_state == State::Asking ? m_payButton.get() : nullptr;
}

Node* ChannelSheet::cancelButton() const {
    return m_state == State::Asking ? m_cancelButton.get() : nullptr;
}

// Walks the scene depth first, a parent before its children, and skips a hidden node with all
// below it. So the button titles give way to the paying note once answer() has swapped them.
std::vector<std::string> ChannelSheet::shownTexts() const {
    std::vector<std::string> texts;
    const std::function<void(const Node&)> collect = [&](const Node& node) {
        if (!node.isVisible()) return;
        if (std::string shown = node.displayedText(); !shown.empty()) texts.push_back(std::move(shown));
        for (const Node* child : node.children()) collect(*child);
    };
    if (m_scene) collect(*m_scene);
    return texts;
}

void ChannelSheet::draw(Renderer& renderer) const {
    if (m_scene) m_scene->visit(renderer, {});
}

// The state and the members are cleared before the scene is torn down, so whatever the teardown
// calls finds a closed sheet. The locale and the payment callback stay for the next order, and
// closing a closed sheet does no harm.
void ChannelSheet::close() {
    m_next.reset();
    m_state = State::Closed;
    m_payButton = m_cancelButton = m_payingNote = nullptr;
    if (const Ref<Scene> scene = std::exchange(m_scene, nullptr)) {
        scene->holdForFrame();  // it may be the one whose action closes it
        scene->exitStage();
        scene->cleanup();
    }
}

// The waiting order is taken out before close(), which would drop it. With none waiting the sheet
// just ends up closed.
void ChannelSheet::showNext() {
    std::optional<Order> next = std::move(m_next);
    close();
    if (!next) return;
    m_order = std::move(*next);
    build(m_order);
    m_state = State::Asking;
}

// Lays the panel out from its bottom left corner, with the text rows measured down from `top`. In
// a window 960 wide the panel is 560 and `inner` 512; in one 600 wide the side margins cut the
// panel to 520.
void ChannelSheet::build(const Order& order) {
    const Words& words = wordsFor(m_locale);
    const Size window = windowSize();
    const Size panelSize{std::min(kPanelWidth, window.width - 2 * kSideMargin), kPanelHeight};
    const float inner = panelSize.width - 2 * kButtonGap;
    const float top = panelSize.height;

    m_scene = createRef<Scene>();
    auto* layer = create<SheetLayer>(*this);
    layer->swallowTouchesAt(kSheetTouchPriority);
    m_scene->addChild(layer);

    // Centred at half its height, the panel rests on the window's lower edge, where its square
    // corners belong.
    DrawNode* panel = box(panelSize, kPanel, kCornerRadius, true);
    panel->setPosition({window.width / 2, panelSize.height / 2});
    layer->addChild(panel);

    DrawNode* grabber = box({44, 5}, kRule, 3);
    grabber->setPosition({panelSize.width / 2, top - 14});
    panel->addChild(grabber);
    const auto place = [&](Node* node, float y) {
        node->setPosition({panelSize.width / 2, y});
        panel->addChild(node);
    };
    place(text(words.title, 22, kInk, inner, true), top - 44);
    place(box({inner, 1}, kRule, 0), top - 70);
    place(text(words.product, 22, kInk, inner), top - 104);
    place(text(fmt::format(fmt::runtime(words.order), order.orderId), 17, kFaint, inner), top - 134);
    place(text(priceOf(order.amount), 46, kInk, inner, true), top - 186);

    // For a panel 560 wide each button is (512 - 24) / 2 = 244, with centres at 146 and 414, which
    // leaves the same gap of 24 between them as at the sides.
    const Size buttonSize{(inner - kButtonGap) / 2, kButtonHeight};
    const float buttonY = kButtonGap + kButtonHeight / 2;
    m_cancelButton = button(words.cancel, buttonSize, kCancelFill, kInk);
    m_cancelButton->setPosition({kButtonGap + buttonSize.width / 2, buttonY});
    panel->addChild(m_cancelButton);
    m_payButton = button(words.pay, buttonSize, kPayFill, kWhite);
    m_payButton->setPosition({panelSize.width - kButtonGap - buttonSize.width / 2, buttonY});
    panel->addChild(m_payButton);
    // Lies hidden at the height of the buttons, and answer() shows it in their place.
    Label* paying = text(words.paying, 24, kFaint, inner);
    paying->setPosition({panelSize.width / 2, buttonY});
    paying->setVisible(false);
    panel->addChild(paying);
    m_payingNote = paying;

    // The scene is off the stage, so the sheet itself takes it through entering, once its nodes
    // are all in place; close() takes it out again.
    m_scene->enterStage();
    m_scene->finishEntering();
}

// Without a payment callback, Pay ends like Cancel: the order is dropped and the next one shown.
void ChannelSheet::answer(bool pay) {
    if (!pay || !m_payment) {
        Log::debug("the player left order {} unpaid", m_order.orderId);
        return showNext();
    }
    // Set before the payment is called, because onPaid() drops an answer in any other state and
    // the callback may answer within the call. Nothing follows the call for the same reason:
    // tell() may have replaced the scene by then.
    m_state = State::Paying;
    m_payButton->setVisible(false);
    m_cancelButton->setVisible(false);
    m_payingNote->setVisible(true);
    // The callback looks the sheet up instead of capturing it, since a reply may come after the
    // service has ended.
    m_payment(m_order, [](bool taken) {
        if (ChannelSheet* sheet = existing()) sheet->onPaid(taken);
    });
}

// An answer that finds the sheet closed, or already telling a result, is dropped.
void ChannelSheet::onPaid(bool taken) {
    if (m_state != State::Paying) return;
    const Words& words = wordsFor(m_locale);
    tell(taken ? words.paid : words.failed);
}

// Replaces the sheet with a message. The waiting order is carried around close() and put back, for
// showNext() to find when the message has had its time.
void ChannelSheet::tell(const std::string& word) {
    std::optional<Order> next = std::move(m_next);
    close();
    m_next = std::move(next);
    m_state = State::Told;

    const Size window = windowSize();
    m_scene = createRef<Scene>();
    Label* label = text(word, 24, kWhite, window.width - 4 * kSideMargin);
    const Size pill{label->size().width + 56, label->size().height + 28};
    // A radius of half the height makes the ends full half circles.
    DrawNode* toast = box(pill, kToast, pill.height / 2);
    toast->setPosition(window.center());
    label->setPosition(pill.center());
    toast->addChild(label);
    m_scene->addChild(toast);
    m_scene->runAction(Act::sequence({Act::delay(kWordSeconds), Act::call(this, [this] { showNext(); })}));
    m_scene->enterStage();
    m_scene->finishEntering();
}

}  // namespace tarvo
