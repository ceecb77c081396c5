/*
 * Answers the game's calls to its Java classes from a table of C++ functions, with no virtual
 * machine. The constructor fills the table, and invoke then finds an entry by class, method and
 * signature and runs it on the call's arguments. Home folder and locale text are copied into the
 * entries that use them later, so no entry depends on the constructor's arguments staying alive.
 */
#include "hosts/desktop/device/DesktopJava.h"

#include "base/BuildSettings.h"
#include "base/Crypto.h"
#include "base/Log.h"
#include "hosts/common/ChannelSheet.h"
#include "hosts/desktop/device/Channel.h"
#include "hosts/desktop/device/Device.h"

namespace tarvo {
namespace {

constexpr std::string_view kPackage = "com/orvex/TarvoQV/";

// Returns a reference into the argument itself, and std::get throws std::bad_variant_access if
// that argument is not text.
const std::string& textOf(const JavaValue& value) {
    return std::get<std::string>(value);
}

// Taking the cipher as a template argument makes each instantiation an ordinary function that fits
// Method. The three byte arrays are passed on in their Java order, and a cipher that yields
// nothing makes the whole call yield nothing.
template <auto Cipher>
std::optional<JavaValue> runCipher(const std::vector<JavaValue>& arguments) {
    const auto bytes = [&](int index) -> std::string_view {
        return std::get<JavaBytes>(arguments[index]).bytes;
    };
    std::optional<std::string> result = Cipher(bytes(0), bytes(1), bytes(2));
    if (!result) return std::nullopt;
    return JavaBytes{std::move(*result)};
}

}  // namespace

DesktopJava::DesktopJava(const std::string& home, const std::string& localeText) {
    addCipher();
    addDevice(home, localeText);
    addChannel(home, localeText);
}

std::optional<JavaValue> DesktopJava::invoke(const JavaCall& call) {
    // The signature is part of the key, so a method that is found gets the argument types that it expects.
    const auto found = m_methods.find(call.className + "." + call.method + call.signature());
    // An unknown method gives nullopt, whereas a void method that ran gives an empty JavaValue, so
    // the two stay distinguishable.
    if (found == m_methods.end()) return std::nullopt;
    return found->second(call.arguments);
}

void DesktopJava::addCipher() {
    add("PqCryptor.encrypt([B[B[B)[B", runCipher<aesEncrypt>);
    add("PqCryptor.decrypt([B[B[B)[B", runCipher<aesDecrypt>);
}

void DesktopJava::addDevice(const std::string& home, const std::string& localeText) {
    addConstant("DeviceModule.getAppVersion()Ljava/lang/String;", std::string(build::kAppVersion));
    // Constants are worked out here, once, so this reads or creates the address file during
    // construction and not when the game asks.
    addConstant("DeviceModule.getMacAddress()Ljava/lang/String;", deviceAddress(home));
    addConstant("DeviceModule.getMachineName()Ljava/lang/String;", machineName());
    addConstant("DeviceModule.getDeviceName()Ljava/lang/String;", machineName());
    addConstant("DeviceModule.getLocale()Ljava/lang/String;", localeText);
    // A desktop runs on mains power and has no other apps.
    addConstant("DeviceModule.getBatteryLevel()F", 1.0F);
    // The literal's type picks the alternative inside JavaValue, so it must agree with the
    // signature's return type: false for Z, 0 for I.
    addConstant("DeviceModule.openApp(Ljava/lang/String;)Z", false);
    addConstant("DeviceModule.isAppExist(Ljava/lang/String;)I", 0);

    addAction("DeviceModule.openURL(Ljava/lang/String;)V",
              [](const Arguments& arguments) { openInBrowser(textOf(arguments[0])); });
    addAction("DeviceModule.scheduleLocalNotification(JLjava/lang/String;)V", [](const Arguments& arguments) {
        Log::debug("notification in {} s: {}", std::get<std::int64_t>(arguments[0]), textOf(arguments[1]));
    });
    addAction("DeviceModule.cancelAllLocalNotifications()V",
              [](const Arguments&) { Log::debug("notifications cancelled"); });
}

void DesktopJava::addChannel(const std::string& home, const std::string& localeText) {
    addAction("Tarvo.melkaLogin()V", [home](const Arguments&) { logInToChannel(home); });
    // As a real SDK does, the pay method puts up the channel's sheet, and only the player's Pay pays.
    addAction("Tarvo.recharge(Ljava/lang/String;Ljava/lang/String;)V",
              [localeText](const Arguments& arguments) {
                  // The sheet is shared, so its locale and payment handler are set before the
                  // question is asked. The handler captures nothing and stays valid after this
                  // call returns.
                  ChannelSheet& sheet = ChannelSheet::shared();
                  sheet.setLocale(localeText);
                  sheet.setPayment([](const ChannelSheet::Order& order, std::function<void(bool)> done) {
                      payThroughChannel(order.amount, order.orderId, std::move(done));
                  });
                  sheet.ask({textOf(arguments[0]), textOf(arguments[1])});
              });
}

void DesktopJava::add(std::string_view declaration, Method method) {
    // A full key reads "com/orvex/TarvoQV/DeviceModule.getBatteryLevel()F", so callers must name
    // classes with slashes and the package. For a duplicate key emplace keeps the first entry.
    m_methods.emplace(std::string(kPackage).append(declaration), std::move(method));
}

void DesktopJava::addAction(std::string_view declaration, std::function<void(const Arguments&)> action) {
    add(declaration, [action = std::move(action)](const Arguments& arguments) {
        action(arguments);
        return JavaValue{};
    });
}

void DesktopJava::addConstant(std::string_view declaration, JavaValue value) {
    add(declaration, [value = std::move(value)](const Arguments&) { return value; });
}

}  // namespace tarvo
