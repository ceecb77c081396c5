// Stands in for the publishing channel's SDK: an account per home folder, and play money.
#pragma once

#include <functional>
#include <string>

namespace tarvo {

// Both report through ChannelEvents, as the exported natives do.
void logInToChannel(const std::string& home);
// Posts the order as paid to "/pay_melka.php" beside the router; reports the payment if the server takes it,
// and tells `done` whether it did.
void payThroughChannel(const std::string& amount, const std::string& orderId,
                       std::function<void(bool taken)> done);

}  // namespace tarvo
