// The steps that know this game's screens and data.
#include <fmt/core.h>

#include "Classes/Manager/GameManager.h"
#include "Classes/Utilites/DatModule.h"
#include "base/Text.h"
#include "engine/scene/Stage.h"
#include "tools/drive/Driver.h"

namespace tarvo::drive {
namespace {

// Takes the game from its title to the hub and on to a menu screen, and reads the alert and the
// client's player data. enter() uses the finger, while open() asks the GameManager directly and
// fails unless the hub is shown. Both then wait in game time for the screen to change.
constexpr const char* kAlertText = "NUIAlert #m_pLabelText";
// In the order in which the hub shows them.
constexpr const char* kGreetingButtons[] = {"UIAnoncement #m_closeBtn", "HUDDailyReward #m_ConfirmBtn"};
// Long enough for a popup to appear or to leave.
constexpr double kPopupSeconds = 0.5;
// Far below kPatienceSeconds, so that a switch that never comes about fails after 10 s of game
// time.
constexpr double kSwitchPatience = 10;

}  // namespace

void Driver::enter() {
    if (!isShown("MainScene")) {
        untilUnlessAlert("SelectServerLayer");
        tap("SelectServerItem #m_SelectBtn");
        tap("SelectServerLayer #m_ConfirmBtn");
        untilUnlessAlert("MainScene");
    }
    runUntil([] { return !Stage::shared().isFading(); }, "the hub to fade in");
    closeGreetings();
}

// Without the alert as a second way out, an alert that blocks the way would use up the whole
// patience. When both are shown, the selector wins.
void Driver::untilUnlessAlert(std::string_view selector) {
    runUntil([&] { return isShown(selector) || isShown(kAlertText); }, selector);
    if (!isShown(selector)) fail(fmt::format("an alert came in place of {}: {}", selector, alertText()));
}

void Driver::closeGreetings() {
    wait(kPopupSeconds);
    for (const char* button : kGreetingButtons) {
        if (!isShown(button)) continue;
        tap(button);
        // Lets this popup leave and the next appear before the loop looks for it, as each button
        // is looked for only once.
        wait(kPopupSeconds);
    }
}

void Driver::open(LAYER_ID id) {
    if (id == LAYER_ID_NONE || !isLayerId(id)) {
        throw DriveError(fmt::format("{} is no menu screen's id", static_cast<int>(id)));
    }
    if (!isShown("MainScene")) fail("the hub is not shown");
    GameManager& manager = GameManager::sharedGameManager();
    manager.turnToLayerInMainScene(id);
    runUntil([&] { return manager.getCurrentLayerID() == id; }, LayerName[id / kLayerIdStep],
             kSwitchPatience);
    wait(kPopupSeconds);
}

std::string Driver::alertText() const {
    return isShown(kAlertText) ? textOf(kAlertText) : "";
}

JsonValue Driver::data(std::string_view path) const {
    const JsonValue* value = &DatModule::sharedDatModule().userData;
    if (path.empty()) return *value;
    for (const std::string& step : splitText(path, ".")) {
        const int index = leadingInt(step);
        // Only a number that reads back unchanged is an index: in an array "3" is one, while "03"
        // and "3a" are looked up as keys, as is "3" in an object.
        const bool indexes = value->isArray() && step == std::to_string(index);
        value = indexes ? &value->get(static_cast<std::size_t>(index)) : &value->get(step);
    }
    return *value;
}

}  // namespace tarvo::drive
