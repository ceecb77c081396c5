/*
 * Keeps purchase receipts in the user settings, each slot holding a receipt and a product id under
 * numbered keys. Storing looks for a slot without a receipt, reading for one with a product id,
 * and a stored count bounds the reading.
 */
#include "Classes/Scenes/store/IapModuleUtil.h"

#include "engine/resources/UserSettings.h"

namespace tarvo {
namespace {

// One more than the highest slot ever filled. Erasing does not lower it, so receipts in later
// slots stay within reach.
constexpr char kSlotCountKey[] = "iap_cnt";

std::string productKey(int slot) {
    return "iap_pid" + std::to_string(slot);
}

std::string receiptKey(int slot) {
    return "iap_rec" + std::to_string(slot);
}

}  // namespace

// The receipt must not be empty, since an empty one marks a free slot.
int IapModuleUtil::pushReceipt(const std::string& receipt, const std::string& productId) {
    UserSettings& settings = UserSettings::shared();
    int slot = 0;
    while (!settings.getString(receiptKey(slot)).empty()) ++slot;
    settings.setString(receiptKey(slot), receipt);
    settings.setString(productKey(slot), productId);
    // Refilling a gap leaves the count alone: with a count of 3, slot 1 changes nothing and slot 3
    // makes it 4.
    if (settings.getInt(kSlotCountKey) <= slot) settings.setInt(kSlotCountKey, slot + 1);
    return slot;
}

// To walk through all receipts, pass the returned slot plus one as the next firstSlot.
int IapModuleUtil::getReceipt(std::string& receipt, std::string& productId, int firstSlot) {
    const UserSettings& settings = UserSettings::shared();
    for (int slot = firstSlot; slot < settings.getInt(kSlotCountKey); ++slot) {
        if (settings.getString(productKey(slot)).empty()) continue;
        getReceiptByIndex(slot, receipt, productId);
        return slot;
    }
    return kNoReceipt;
}

void IapModuleUtil::getReceiptByIndex(int slot, std::string& receipt, std::string& productId) {
    receipt = UserSettings::shared().getString(receiptKey(slot));
    productId = UserSettings::shared().getString(productKey(slot));
}

std::string IapModuleUtil::eraseReceipt(int slot) {
    UserSettings& settings = UserSettings::shared();
    // Read before the slot is overwritten, as it is the return value.
    std::string productId = settings.getString(productKey(slot));
    settings.setString(productKey(slot), "");
    settings.setString(receiptKey(slot), "");
    return productId;
}

}  // namespace tarvo
