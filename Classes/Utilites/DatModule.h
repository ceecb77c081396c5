// The one owner of the static tables, the login records and the client's copy of the player's data.
#pragma once

#include <set>
#include <string>

#include "base/JsonValue.h"
#include "engine/core/Service.h"

namespace tarvo {

// {"base": {"base": [row, ...]}, "dict": {key: position}}; null until its file has been read.
using StaticTable = JsonValue;

class DatModule final : public Service<DatModule> {
public:
    static DatModule& sharedDatModule() { return shared(); }
    static void purgeDatModule() { purge(); }
    ~DatModule() override;
    bool init() override;

    // What the title needs: the sound tables and the built-in strings.
    void loadGamePreData();
    // Every table of the download folder, once the resource update has ended.
    void loadGlobalData();

    // Reads the text up to the first NUL byte. False, with `out` as it was, when the file cannot be read or
    // that text does not parse.
    static bool loadJsonFile(const std::string& path, JsonValue& out);
    // Reads and indexes a table; an upgradable one comes from the download folder, never the package.
    static void loadJsonData(const std::string& relativePath, StaticTable& out, bool upgradable = true,
                             std::string_view keyColumn = "id");
    static void genDictData(StaticTable& table, std::string_view keyColumn);

    // The language: "_sc", "_tc", "_jp" or "_en".
    const std::string& getPostfix() const { return m_postfix; }
    void setPostfix(std::string postfix);
    const std::string& getTtfFontName() const { return m_font; }

    // Objects merge by key and arrays by position; null, {} or [] deletes a key; anything else replaces.
    static void updateUserDataServer(JsonValue& destination, const JsonValue& delta);
    // A reply within its bound of bytes could still make the tree hold any amount: a key beyond an array's
    // end fills the gap with nulls, and an array delta becomes an object's members. The server sends each
    // list as an object and holds each to half of these or less (server/core/Bounds.h), since a player past
    // them is refused at every login; a delta that meets them comes from no server of ours, and what passes
    // them is skipped while the rest applies.
    // No key reaches further past an array's end,
    static constexpr std::size_t kMaxArrayGap = 10'000;
    // no merge makes an array longer,
    static constexpr std::size_t kMaxArrayLength = 100'000;
    // and one delta fills no more gaps in all, however many arrays it names.
    static constexpr std::size_t kMaxGapNullsPerDelta = kMaxArrayLength;
    // No merge gives an object more members,
    static constexpr std::size_t kMaxObjectMembers = 10'000;
    // nor the tree more values in all, containers and what they hold: a full roster of whole records and as
    // much again besides.
    static constexpr std::size_t kMaxTreeNodes = 500'000;
    // nor more bytes of keys and texts in all, where a general takes about a hundred.
    static constexpr std::size_t kMaxTreeTextBytes = std::size_t{16} << 20;
    // Whether a tree that arrives whole, as the player does at login, holds no more than merges may make it.
    static bool isWithinBounds(const JsonValue& tree);
    static bool isNull(const JsonValue& value);

    int processBroadcasts(const JsonArray& entries);
    static std::string getBroadcastString(const JsonValue& entry);

    // The tables. Read them with getUnitByID() and getRows() of DatModuleUtil.h.
    StaticTable citybase, areabase, gstone, wjbase, itembase, wjexp, efflab, stagelist, playerexp, shop;
    StaticTable skillbase, slotbase, formualtion, stringlist, mainboard, achievement, dailymission;
    StaticTable teamcostlist, chapter, bossbase, adv, vip, official, uldropbase, localstring;
    StaticTable levelup;  // has no index

    // The road into the game; the next login overwrites these one by one.
    JsonValue _router;
    JsonValue loginData;
    JsonValue checkAccountData;
    JsonValue gameServerInfo;
    int serverIndex = 0;
    JsonValue serverLoginData;
    int hotVersion = 0;

    // The player. Indexing it inserts nulls, so read it through GamePlayerMgr's views or get().
    JsonValue userData;
    // When the next point is due, in server seconds.
    int spRegrowDeadline = 0;
    int cpRegrowDeadline = 0;
    JsonValue broadcasts;  // oldest first

    JsonValue battleData;
    JsonValue endlessData;
    JsonValue exploreBattleData;

    // What a scene change releases. Names are relative to the download folder and lack ".png".
    std::set<std::string> battleTextureNames;
    std::set<std::string> menuTextureNames;
    std::set<int> battleSamuriSids;

private:
    std::string m_postfix;
    std::string m_font;
};

}  // namespace tarvo
