/*
 * Turns each call to the services into one line of text for the shared log, which prints it and
 * keeps it in order. Entries are only ever appended, so the list grows with each call.
 */
#include "engine/analytics/Analytics.h"

#include "base/Log.h"

namespace tarvo {

void AnalyticsLog::note(std::string call) {
    // Logged before the move below, which leaves `call` without its text.
    Log::debug("analytics: {}", call);
    m_calls.push_back(std::move(call));
}

void MobClickCpp::start(std::string_view /*appKey*/, std::string_view channel) {
    // The unnamed key parameter never reaches the line.
    AnalyticsLog::shared().note(fmt::format("umeng start {}", channel));
}

void MobClickCpp::enterBackground() {
    AnalyticsLog::shared().note("umeng background");
}

void MobClickCpp::enterForeground() {
    AnalyticsLog::shared().note("umeng foreground");
}

void MobClickCpp::pay(double cash, int source, double coin) {
    // The `g` format writes whole amounts without a decimal point, 6.0 as "6", but keeps six
    // significant digits: 1234567 becomes "1.23457e+06".
    AnalyticsLog::shared().note(fmt::format("umeng pay {:g} {} {:g}", cash, source, coin));
}

void TalkingData::start(std::string_view /*appId*/, std::string_view channel) {
    AnalyticsLog::shared().note(fmt::format("talkingdata start {}", channel));
}

void TDVirtualCurrency::onChargeRequest(std::string_view orderId, std::string_view itemName,
                                        double currencyAmount, std::string_view currencyType,
                                        double virtualCurrencyAmount, std::string_view paymentType) {
    // Fields are parted by single spaces and not quoted, so an item name with a space in it adds a
    // word to the line.
    AnalyticsLog::shared().note(fmt::format("talkingdata request {} {} {:g} {} {:g} {}", orderId, itemName,
                                            currencyAmount, currencyType, virtualCurrencyAmount,
                                            paymentType));
}

void TDVirtualCurrency::onChargeSuccess(std::string_view orderId) {
    AnalyticsLog::shared().note(fmt::format("talkingdata success {}", orderId));
}

}  // namespace tarvo
