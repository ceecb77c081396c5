// What the game asks of the device and the installed app. A missing Java method never stops the game.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Service.h"

namespace tarvo {

class DeviceModule final : public Service<DeviceModule> {
public:
    static DeviceModule& sharedDeviceModule() { return shared(); }

    std::string getAppVersion() const;
    std::string getMacAddress() const;
    std::string getMachineName() const;
    std::string getDeviceName() const;
    std::string getLocale() const;
    float getBatteryLevel() const;

    // This platform cannot tell these: the network always counts as there, and the rest is blank.
    bool getReachability() const { return true; }
    float getSystemVersion() const { return 0; }
    std::string createCFUUID() const { return {}; }
    std::string getAddress() const { return {}; }

    bool isAppExists(const std::string& package) const;
    bool openApp(const std::string& package) const;
    void openURL(const std::string& url) const;

    void scheduleLocalNotification(std::uint32_t seconds, const std::string& text) const;
    void cancelAllLocalNotifications() const;
};

}  // namespace tarvo
