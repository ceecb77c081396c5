// Stands in for the publishing channel's SDK: an account per home folder, and play money.
#pragma once

#include <string>

namespace tarvo {

// Both answer through ChannelEvents, as the exported natives do.
void logInToChannel(const std::string& home);
// Posts the order as paid to "/pay_melka.php" beside the router; reports the payment if the server takes it.
void payThroughChannel(const std::string& amount, const std::string& orderId);

}  // namespace tarvo
