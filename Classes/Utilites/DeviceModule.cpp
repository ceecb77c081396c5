#include "Classes/Utilites/DeviceModule.h"

#include "base/Log.h"
#include "engine/java/Java.h"

namespace tarvo {
namespace {

constexpr char kDeviceClass[] = "com/orvex/TarvoQV/DeviceModule";

// For the methods that every edition of the app must have.
template <class Result>
Result callRequired(const char* method) {
    const auto result = callJava<Result>(kDeviceClass, method);
    Log::expect(result.has_value(), fmt::format("{} not valid!", method));
    return result.value_or(Result{});
}

}  // namespace

std::string DeviceModule::getAppVersion() const {
    return callRequired<std::string>("getAppVersion");
}

std::string DeviceModule::getMacAddress() const {
    return callRequired<std::string>("getMacAddress");
}

std::string DeviceModule::getMachineName() const {
    return callRequired<std::string>("getMachineName");
}

std::string DeviceModule::getDeviceName() const {
    return callRequired<std::string>("getDeviceName");
}

std::string DeviceModule::getLocale() const {
    return callRequired<std::string>("getLocale");
}

float DeviceModule::getBatteryLevel() const {
    return callRequired<float>("getBatteryLevel");
}

bool DeviceModule::isAppExists(const std::string& package) const {
    return callJava<int>(kDeviceClass, "isAppExist", package).value_or(0) != 0;
}

bool DeviceModule::openApp(const std::string& package) const {
    return callJava<bool>(kDeviceClass, "openApp", package).value_or(false);
}

void DeviceModule::openURL(const std::string& url) const {
    callJava(kDeviceClass, "openURL", url);
}

void DeviceModule::scheduleLocalNotification(std::uint32_t seconds, const std::string& text) const {
    callJava(kDeviceClass, "scheduleLocalNotification", std::int64_t{seconds}, text);
}

void DeviceModule::cancelAllLocalNotifications() const {
    callRequired<JavaVoid>("cancelAllLocalNotifications");
}

}  // namespace tarvo
