// The bridge to the publishing channel's SDK: its login, and purchases made with money.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Utilites/FormReply.h"
#include "engine/core/Service.h"

namespace tarvo {

class CallReply;
class Node;

class GamePlatformManager final : public Service<GamePlatformManager> {
public:
    static GamePlatformManager& sharedGameManager() { return shared(); }
    static void purgeGameMgr() { purge(); }
    bool init() override;

    // Where the server list will be shown.
    void setCurrentLayer(Node* layer);

    // Posts the channel's session to the account server.
    static void requestMelkalogin(const FormCallback& done, const std::string& sessionId,
                                  const std::string& userId);

    // Orders the shop's offer, has the SDK take the payment and waits for the server to confirm it.
    void requestBuyItem(const std::string& offerId, int cents);

private:
    struct Order {
        int id;
        int cents;
    };
    // The polls that follow a payment report; a report that comes while they run joins them.
    struct Run {
        int pollsLeft;
        bool found = false;  // an order was confirmed, so the run tells no failure
    };
    // The checks of one polling step, which are answered together.
    struct Round {
        std::shared_ptr<Run> run;
        bool last;  // the run's final poll
        std::size_t unanswered;
        bool found = false;
        std::string refusal;  // the text key of the last check refused
    };

    void requestlogin(const std::string& sessionId, const std::string& userId);
    void responseRequestLoginUrlCompleted(const HttpResponse& response);
    void ShowSelectServerLayer();
    void OnAddAlertCallBack();

    void responseRequestBuyItemCompleted(const CallReply& reply, int cents);
    void refelshPayData();
    void UpdateTidState();
    void responseRequestRefelshCompleted(const CallReply& reply, Round& round);
    void confirm(int orderId);
    void watch(Order order);
    void endRun();

    Weak<Node> m_currentLayer;
    std::vector<Order> m_orders;  // handed to the SDK and not yet confirmed, oldest first
    // Payments that the SDK reported and no confirmation has matched yet; below 0 when the server confirmed
    // a payment before the SDK's word of it came. A report still unmatched when its run ends is forgotten.
    int m_unfound = 0;
    std::shared_ptr<Run> m_run;  // while its polls are still to come
};

}  // namespace tarvo
