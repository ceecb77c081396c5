// The bridge to the publishing channel's SDK: its login, and purchases made with money.
#pragma once

#include <set>
#include <string>

#include "engine/core/Service.h"

namespace tarvo {

class CallReply;
class Node;
struct HttpResponse;

class GamePlatformManager final : public Service<GamePlatformManager> {
public:
    static GamePlatformManager& sharedGameManager() { return shared(); }
    bool init() override;

    // Where the server list will be shown.
    void setCurrentLayer(Node* layer);

    // Orders the shop's offer, has the SDK take the payment and waits for the server to confirm it.
    void requestBuyItem(const std::string& offerId, int cents);

private:
    struct Order {
        int id = 0;  // 0 for none
        int cents = 0;
    };

    void requestlogin(const std::string& sessionId, const std::string& userId);
    void responseRequestLoginUrlCompleted(const HttpResponse& response);
    void ShowSelectServerLayer();
    void OnAddAlertCallBack();

    void responseRequestBuyItemCompleted(const CallReply& reply, int cents);
    void refelshPayData();
    void UpdateTidState();
    void responseRequestRefelshCompleted(const CallReply& reply, Order order);

    Weak<Node> m_currentLayer;
    Order m_pendingOrder;
    std::set<int> m_reportedOrders;
};

}  // namespace tarvo
