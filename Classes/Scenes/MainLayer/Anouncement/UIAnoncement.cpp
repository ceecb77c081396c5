/*
 * Builds a title button for each table row and shows the row whose button is chosen. A button's
 * tag is the index of its row, so a press goes through onShow to choose, which marks the button
 * and fills the body and picture panes from that row. The first row is chosen as soon as the
 * layout is loaded. The paths of shown pictures are gathered along the way, so that onExit can
 * drop their textures.
 */
#include "Classes/Scenes/MainLayer/Anouncement/UIAnoncement.h"

#include "Classes/Constants/TouchPriority.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/UpgradablePath.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ControlButton.h"
#include "libs/UIExt/UxVList.h"

namespace tarvo {
namespace {

constexpr float kTitleFontSize = 22;
constexpr float kTitleHeight = 56;
constexpr float kTitleMargin = 26;
constexpr Color kTitleColor{255, 241, 196};
constexpr float kBodyFontSize = 20;
constexpr float kBodyMargin = 15;
constexpr Color kBodyColor{51, 32, 15};
constexpr std::string_view kNoPicture = "0";

const JsonArray& announcements() {
    return getRows(&DatModule::mainboard);
}

// The postfix held by DatModule completes the column's name: with a postfix of "_xx", "title"
// reads the column "title_xx".
const std::string& translated(const JsonValue& row, const std::string& column) {
    return row[column + DatModule::sharedDatModule().getPostfix()].asString();
}

}  // namespace

void UIAnoncement::bind(Binder& b) {
    b.member("m_contentTitle", m_contentTitle);
    b.member("m_ContentPane", m_ContentPane);
    b.member("m_adPane", m_adPane);
    b.member("m_ContentColor", m_ContentColor);
    b.member("m_closeBtn", m_closeBtn);
    b.control("closeMe", &UIAnoncement::closeMe);
}

void UIAnoncement::onLayoutLoaded() {
    swallowTouchesAt(TouchPriority::Popup);
    // With no rows there is nothing to list, and choose(0) would index an empty array.
    if (announcements().empty()) return;
    showTitleList();
    choose(0);
}

void UIAnoncement::onExit() {
    for (const std::string& path : m_picPaths) TextureCache::shared().remove(path);
}

// Works on bound members and undoes the touch handling that onLayoutLoaded set up, so it must come
// after the layout is loaded.
void UIAnoncement::hideCloseBtn() {
    m_closeBtn->setVisible(false);
    m_ContentColor->setVisible(false);
    setTouchEnabled(false);
}

void UIAnoncement::showTitleList() {
    int index = 0;
    for (const JsonValue& row : announcements()) {
        auto* button = create<ControlButton>();
        button->setBackground("ui_btn_common_norm.png", "ui_btn_common_sel.png");
        button->setSize({m_contentTitle->size().width, kTitleHeight});
        button->setZoomsOnPress(false);
        button->setTitleMargin(kTitleMargin);
        button->setTitleFont("", kTitleFontSize);
        button->setTitleColorForState(kTitleColor, ControlState::Normal);
        button->setTitle(translated(row, "title"));
        // Tags count from 0 in the order of the rows; choose relies on this to find the row again.
        button->setTag(index++);
        button->setTouchPriority(TouchPriority::PopupButton);
        button->addHandler(this, &UIAnoncement::onShow);
        m_contentTitle->appendChild(button);
    }
}

void UIAnoncement::onShow(Object* sender, ControlEvent) {
    choose(as<Node>(sender)->tag());
}

void UIAnoncement::choose(int index) {
    // Goes over all buttons, so the one chosen before loses its mark without having to be
    // remembered.
    for (auto* button : m_contentTitle->getContentPane()->childrenOfType<ControlButton>()) {
        button->setSelected(button->tag() == index);
    }
    showContent(announcements()[static_cast<std::size_t>(index)]);
}

void UIAnoncement::showContent(const JsonValue& row) {
    // The text is wrapped at the pane's width less the margin: a pane 400 wide gives lines of 385.
    const Size column{m_ContentPane->size().width - kBodyMargin, 0};
    auto* body = create<Label>(translated(row, "desc"), "", kBodyFontSize, column, HAlign::Left);
    body->setColor(kBodyColor);
    m_ContentPane->clear();
    m_ContentPane->appendChild(body);
    showPicture(row["pic"].asString());
}

void UIAnoncement::showPicture(const std::string& name) {
    // The old picture goes first, so that a row without one leaves the pane empty.
    m_adPane->removeAllChildren();
    if (name.empty() || name == kNoPicture) return;
    // The table comes with the update, and its pictures lie in the download folder.
    if (!isSafeRelativePath(name)) return Log::warning("the announcement's picture {} is not ours", name);
    const std::string path = getUpgradablePathFromRelativePath(name);
    auto* picture = create<Sprite>(path);
    picture->setAnchor({});
    m_adPane->addChild(picture);
    m_picPaths.insert(path);
}

void UIAnoncement::closeMe() {
    // Set first: the chain may come back to the home layer, which must not announce again.
    GameManager::sharedGameManager().announcementShown = true;
    // The hub is looked up through the parents, so this must come before removeFromParent cuts the
    // popup off.
    if (auto* hub = findAncestor<MainScene>()) hub->popUpTutorial();
    removeFromParent();
}

}  // namespace tarvo
