// What a batch does with a call's delta, and the flags by which it tells the screens.
#include "Classes/Constants/Notifications.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Utilites/DatModule.h"
#include "Classes/Utilites/NetModule.h"
#include "engine/scene/NotificationCenter.h"

namespace tarvo {
namespace {

// Ties a key of the delta's "user" object to the flag that tells the screens about it.
struct FlaggedValue {
    const char* key;
    UPDATE_FLAG flag;
};

constexpr FlaggedValue kTopBarValues[] = {
    {"level", UPDATE_FLAG_LEVEL},
    {"last_sp_regrow_time", UPDATE_FLAG_SP_REGROW},
    {"last_cp_regrow_time", UPDATE_FLAG_CP_REGROW},
    {"exp", UPDATE_FLAG_EXP},
    {"is_buy_gold", UPDATE_FLAG_BUY_GOLD},
};

// True only for a rise over the stored number: with 5 stored, 8 gives true, while 5, 3 or a
// missing key gives false.
bool rises(const JsonValue& userDelta, std::string_view key) {
    return userDelta.has(key) && userDelta[key].asInt() > GamePlayerMgr::getUserInfoData()[key].asInt();
}

}  // namespace

void NetModule::updateSeverData(const JsonValue& delta) {
    if (delta.isNull()) return;

    const JsonValue& user = delta["user"];
    auto* flags = create<UpdateFlags>();
    // Both rises are worked out before the merge below, which can replace the very numbers they
    // compare with.
    flags->set(UPDATE_FLAG_SP, rises(user, "sp"));
    flags->set(UPDATE_FLAG_CP, rises(user, "cp"));
    flags->set(UPDATE_FLAG_SAMURAI, delta.has("samurai"));
    flags->set(UPDATE_FLAG_USER, delta.has("user"));
    for (const FlaggedValue& value : kTopBarValues) flags->set(value.flag, user.has(value.key));

    JsonValue& player = DatModule::sharedDatModule().userData;
    DatModule::updateUserDataServer(player, delta);
    // Written once more after the merge, so that the stored value is an integer whatever form the
    // delta gave it.
    if (flags->has(UPDATE_FLAG_BUY_GOLD)) player["user"]["is_buy_gold"] = user["is_buy_gold"].asInt();
    NotificationCenter::shared().post(Notification::UiUpdate, flags);
}

// Touches only the keys of kTopBarValues that the delta has and leaves the rest of it to the
// callback. The notification goes out even when nothing was copied, then with no flag set.
void NetModule::copyTopBarValues(const JsonValue& delta) {
    const JsonValue& user = delta["user"];
    auto* flags = create<UpdateFlags>();
    for (const FlaggedValue& value : kTopBarValues) {
        if (!user.has(value.key)) continue;
        DatModule::sharedDatModule().userData["user"][value.key] = user[value.key].asInt();
        flags->set(value.flag);
    }
    NotificationCenter::shared().post(Notification::UiUpdate, flags);
}

}  // namespace tarvo
