// The channel's own payment sheet, which its SDK lays over the game when the game asks it to take money.
// It is the channel's, not the game's: it lives off the game's stage, outlasts scene changes, and takes
// every touch while it asks, so nothing behind it can order again.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Service.h"
#include "engine/scene/Scene.h"

namespace tarvo {

class Renderer;

class ChannelSheet final : public Service<ChannelSheet> {
public:
    // What the game's pay call tells the channel: whole yuan, and the game server's order id.
    struct Order {
        std::string amount;
        std::string orderId;
    };
    // Runs on Pay, and calls `done` with whether the channel took the money.
    using Payment = std::function<void(Order order, std::function<void(bool taken)> done)>;

    enum class State { Closed, Asking, Paying, Told };

    // A locale text as the device reports it ("en", "zh-Hans", "zh-Hant", "ja") picks the sheet's language.
    void setLocale(const std::string& localeText) { m_locale = localeText; }
    void setPayment(Payment payment) { m_payment = std::move(payment); }

    // As a channel's sheet does, it asks about one order at a time, the newest: an order asked about is
    // abandoned for it, unpaid and unreported. One that comes while a payment is under way is shown once that
    // payment has been answered.
    void ask(Order order);
    State state() const { return m_state; }

    // The nodes that a finger touches, and what the sheet says; null or empty while nothing is shown.
    Node* payButton() const;
    Node* cancelButton() const;
    std::vector<std::string> shownTexts() const;

    // Over everything the stage has drawn.
    void draw(Renderer& renderer) const;
    // Takes the sheet away with the order waiting, which is then never paid; for the end of a session.
    void close();

private:
    friend class SheetLayer;

    void showNext();
    void build(const Order& order);
    void answer(bool pay);
    void onPaid(bool taken);
    void tell(const std::string& word);

    std::string m_locale = "en";
    Payment m_payment;
    State m_state = State::Closed;
    Order m_order;                // the one asked about or paid, while the sheet is not closed
    std::optional<Order> m_next;  // the newest that came while a payment was under way or told
    Ref<Scene> m_scene;
    Ref<Node> m_payButton;
    Ref<Node> m_cancelButton;
    Ref<Node> m_payingNote;
};

}  // namespace tarvo
