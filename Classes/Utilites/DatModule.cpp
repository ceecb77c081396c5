/*
 * Fills DatModule's static tables from JSON files, indexes their rows by key, and picks the
 * language postfix and its font from the device. Each table goes from path to bytes to parsed
 * value to index. The built-in strings come from the package and the other tables from the
 * download folder, so loadGlobalData() has to wait for the resource update.
 */
#include "Classes/Utilites/DatModule.h"

#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/DeviceModule.h"
#include "Classes/Utilites/SndModule.h"
#include "Classes/Utilites/UpgradablePath.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/java/Platform.h"
#include "engine/resources/FileFinder.h"

namespace tarvo {
namespace {

constexpr std::string_view kStringKeyColumn = "string_id";

struct IndexedTable {
    const char* name;
    // A pointer to member needs no object, so the list can be constexpr; loadGlobalData() applies
    // it to this instance.
    StaticTable DatModule::*member;
    std::string_view keyColumn = "id";
};

constexpr IndexedTable kDownloadedTables[] = {
    {"citybase", &DatModule::citybase},
    {"areabase", &DatModule::areabase},
    {"gstone", &DatModule::gstone},
    {"wjbase", &DatModule::wjbase},
    {"itembase", &DatModule::itembase},
    {"wjexp", &DatModule::wjexp},
    {"efflab", &DatModule::efflab},
    {"stagelist", &DatModule::stagelist},
    {"playerexp", &DatModule::playerexp},
    {"shop", &DatModule::shop},
    {"skillbase", &DatModule::skillbase},
    {"slotbase", &DatModule::slotbase},
    {"formualtion", &DatModule::formualtion},
    {"stringlist", &DatModule::stringlist, kStringKeyColumn},
    {"mainboard", &DatModule::mainboard},
    {"achievement", &DatModule::achievement},
    {"dailymission", &DatModule::dailymission},
    {"teamcostlist", &DatModule::teamcostlist},
    {"chapter", &DatModule::chapter},
    {"bossbase", &DatModule::bossbase},
    {"adv", &DatModule::adv},
    {"vip", &DatModule::vip},
    {"official", &DatModule::official},
    {"uldropbase", &DatModule::uldropbase},
};

// The platform's language settles Japanese before the locale is read. A locale in neither Chinese
// list gives "_en".
const char* postfixOfDevice() {
    if (Platform::shared().language == DeviceLanguage::Japanese) return "_jp";
    const std::string locale = DeviceModule::sharedDeviceModule().getLocale();
    Log::debug("{}", locale);
    if (locale == "zh-Hans" || locale == "zh-CN" || locale == "zh-SG") return "_sc";
    if (locale == "zh-Hant" || locale == "zh-tw" || locale == "zh-hk") return "_tc";
    return "_en";
}

const char* fontOf(std::string_view postfix) {
    if (postfix == "_sc") return "res_hd/ui/fnt/DFPKanTingLiuW9-GB.ttf";
    if (postfix == "_jp") return "res_hd/ui/fnt/DFPKanTeiRyu-XB.ttf";
    return "res_hd/ui/fnt/DFPKanTingLiu-B5.ttf";
}

}  // namespace

DatModule::~DatModule() {
    Log::debug("----- [DatModule] Destruction");
}

bool DatModule::init() {
    Log::debug("[DatModule] Init -----");
    setPostfix(postfixOfDevice());
    return true;
}

void DatModule::setPostfix(std::string postfix) {
    // The font has to be chosen first, since the next line moves the postfix away.
    m_font = fontOf(postfix);
    m_postfix = std::move(postfix);
}

void DatModule::loadGamePreData() {
    SndModule::sharedSndModule().loadSoundData();
    loadJsonData("json/localstring.json", localstring, false, kStringKeyColumn);
}

void DatModule::loadGlobalData() {
    for (const IndexedTable& table : kDownloadedTables) {
        loadJsonData(fmt::format("json/{}.json", table.name), this->*table.member, true, table.keyColumn);
    }
    loadJsonFile(getUpgradablePathFromRelativePath("json/levelup.json"), levelup);
    // The table of sound effects is a download too: on the first run it was not there at launch.
    SndModule::sharedSndModule().loadSoundData();
}

bool DatModule::loadJsonFile(const std::string& path, JsonValue& out) {
    // Not FileFinder::read(): a table that is not there yet is no missing asset.
    const FileFinder& finder = FileFinder::shared();
    const auto bytes = finder.exists(path) ? readFile(finder.fullPath(path)) : std::nullopt;
    if (!bytes) return false;

    // For "{}" followed by two NULs, find() gives 2 and the text is "{}". Without a NUL it gives
    // npos, and substr() keeps everything.
    std::string error;
    // A file may end in NUL padding: the text stops at the first NUL, and the reader refuses what else follows.
    auto parsed = JsonValue::parse(std::string_view(*bytes).substr(0, bytes->find('\0')), &error);
    if (!parsed) {
        Log::warning("{} is not JSON: {}", path, error);
        return false;
    }
    // Written only after a good parse, so a broken file leaves an earlier table in use.
    out = std::move(*parsed);
    return true;
}

void DatModule::loadJsonData(const std::string& relativePath, StaticTable& out, bool upgradable,
                             std::string_view keyColumn) {
    // After a failed read the table still has whatever rows and index it had, so it is not indexed
    // again.
    if (loadJsonFile(upgradable ? getUpgradablePathFromRelativePath(relativePath) : relativePath, out)) {
        genDictData(out, keyColumn);
    }
}

// Keys become text and point to row positions: rows with the ids 101 and 105 give "101": 0 and
// "105": 1.
void DatModule::genDictData(StaticTable& table, std::string_view keyColumn) {
    JsonObject index;
    int position = 0;
    for (const JsonValue& row : getRows(table)) {
        // A row without the key column is keyed by "ID". The position advances on every row, and
        // of two rows with the same key the later one wins.
        index[row[row.has(keyColumn) ? keyColumn : "ID"].asString()] = position++;
    }
    table["dict"] = std::move(index);
}

}  // namespace tarvo
