// Purchase receipts that wait for the game server's confirmation, in numbered slots of the user settings.
#pragma once

#include <string>

namespace tarvo::IapModuleUtil {

inline constexpr int kNoReceipt = -1;

// Takes the first slot without a receipt, and returns it.
int pushReceipt(const std::string& receipt, const std::string& productId);
// The lowest slot from `firstSlot` on that has a product id; kNoReceipt leaves both texts as they are.
int getReceipt(std::string& receipt, std::string& productId, int firstSlot = 0);
void getReceiptByIndex(int slot, std::string& receipt, std::string& productId);
// Returns the product id that the slot held.
std::string eraseReceipt(int slot);

}  // namespace tarvo::IapModuleUtil
