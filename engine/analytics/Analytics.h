// The two analytics services, Umeng and TalkingData. Here they note their calls and send nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace tarvo {

namespace MobClickCpp {
void start(std::string_view appKey, std::string_view channel);
void enterBackground();
void enterForeground();
void pay(double cash, int source, double coin);
}  // namespace MobClickCpp

namespace TalkingData {
void start(std::string_view appId, std::string_view channel);
}

namespace TDVirtualCurrency {
void onChargeRequest(std::string_view orderId, std::string_view itemName, double currencyAmount,
                     std::string_view currencyType, double virtualCurrencyAmount,
                     std::string_view paymentType);
void onChargeSuccess(std::string_view orderId);
}  // namespace TDVirtualCurrency

// The calls since the launch as they were logged, such as "umeng pay 6 3 600". Keys and ids are left out.
class AnalyticsLog final : public Service<AnalyticsLog> {
public:
    void note(std::string call);
    const std::vector<std::string>& calls() const { return m_calls; }

private:
    std::vector<std::string> m_calls;
};

}  // namespace tarvo
