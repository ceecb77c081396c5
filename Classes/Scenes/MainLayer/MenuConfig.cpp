/*
 * Reads named menus from a property list and answers which one belongs to a screen. Layer names
 * and ids are converted both ways through the position in LayerName times kLayerIdStep, so the
 * order of that table matters. A missing or unusable file gives an empty config and a log entry,
 * not a failure.
 */
#include "Classes/Scenes/MainLayer/MenuConfig.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/core/Values.h"
#include "engine/resources/PropertyList.h"

namespace tarvo {
namespace {

std::vector<MenuEntry> entriesOf(const ArrayObject& list) {
    std::vector<MenuEntry> entries;
    for (Object* item : list.items) {
        // Items that are not dictionaries are skipped, so the result can be shorter than the list.
        if (const auto* entry = as<DictionaryObject>(item)) {
            entries.push_back({textOf(entry->find("icon")),
                               MenuConfig::convertStringToEnum(textOf(entry->find("layerID")))});
        }
    }
    return entries;
}

}  // namespace

MenuConfig MenuConfig::read(std::string_view file) {
    MenuConfig config;
    if (const Ref<DictionaryObject> menus = readPropertyList(file)) {
        for (const auto& [name, value] : menus->entries()) {
            if (const auto* list = as<ArrayObject>(value)) config.m_menus.push_back({name, entriesOf(*list)});
        }
    }
    if (config.m_menus.empty()) Log::error("{} lists no menus, so the bottom bar stays empty", file);
    return config;
}

LAYER_ID MenuConfig::convertStringToEnum(std::string_view name) {
    const auto row = std::ranges::find(LayerName, name);
    if (row == LayerName.end()) return LAYER_ID_MAIN;
    // A name found at index 3 becomes 3 * kLayerIdStep; menuOf() divides by the same step to get
    // back to the name.
    return static_cast<LAYER_ID>((row - LayerName.begin()) * kLayerIdStep);
}

const std::vector<MenuEntry>* MenuConfig::find(std::string_view name) const {
    const auto menu = std::ranges::find(m_menus, name, &NamedMenu::name);
    // The pointer leads into this config and lasts no longer than it does.
    return menu != m_menus.end() ? &menu->entries : nullptr;
}

std::string MenuConfig::menuOf(LAYER_ID id) const {
    // The id must divide to an index inside LayerName, as there is no range check.
    const std::string_view own = LayerName[static_cast<std::size_t>(id / kLayerIdStep)];
    if (find(own)) return std::string(own);
    for (const NamedMenu& menu : m_menus) {
        if (std::ranges::count(menu.entries, id, &MenuEntry::layerID) > 0) {
            // A screen offered by the root menu needs no change of strip, which the empty name
            // tells the caller.
            return menu.name == kRootMenu ? "" : menu.name;
        }
    }
    return {};
}

}  // namespace tarvo
