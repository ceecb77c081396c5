// The strips of the bottom bar, as "menuConfig.plist" lists them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Classes/Constants/LayerId.h"

namespace tarvo {

struct MenuEntry {
    std::string icon;  // the start of its two frames' names
    LAYER_ID layerID;
};

class MenuConfig {
public:
    static constexpr char kRootMenu[] = "LAYER_ID_MAIN";

    // Has no menus when the file cannot be read.
    static MenuConfig read(std::string_view file);
    // A text that names no screen stands for the home layer.
    static LAYER_ID convertStringToEnum(std::string_view name);

    // Null when there is no menu of that name.
    const std::vector<MenuEntry>* find(std::string_view name) const;
    // The screen's own menu, or else the first that offers it. Empty when the strip is to stay as it is.
    std::string menuOf(LAYER_ID id) const;

private:
    struct NamedMenu {
        std::string name;
        std::vector<MenuEntry> entries;
    };

    std::vector<NamedMenu> m_menus;
};

}  // namespace tarvo
