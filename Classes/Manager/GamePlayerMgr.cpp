/*
 * Answers questions about the player from DatModule in two ways. The getters for branches, table
 * rows and names look their data up at each call, so they follow userData at once. The members
 * hold what resetPlayerInfo(), setPlayerUid() and saveLastSamuri() took last, so battle cost and
 * needed experience go by the old level until resetPlayerInfo() runs again.
 */
#include "Classes/Manager/GamePlayerMgr.h"

#include "Classes/Utilites/DatModuleUtil.h"
#include "base/Log.h"

namespace tarvo {
namespace {

// The reference may reach into userData, which Account::adoptPlayer() replaces whole, so do not
// keep it beyond the current use.
const JsonValue& branch(std::string_view name) {
    return DatModule::sharedDatModule().userData.get(name);
}

// An id that the table lacks, such as the area of a player who has not chosen one, has no name.
std::string nameOfRow(TableRef table, int id) {
    const JsonValue& row = getUnitByID(table, id);
    // Rows hold their id as text, so 3 is compared as "3". The check is what tells a real row from
    // the lookup's answer for an id it did not find.
    return row["id"] == stringForInt(id) ? getString(row["name"].asString()) : "";
}

}  // namespace

GamePlayerMgr::~GamePlayerMgr() {
    Log::debug(",~GamePlayerMgr()");
}

bool GamePlayerMgr::init() {
    resetPlayerInfo();
    setPlayerUid();
    return true;
}

const JsonValue& GamePlayerMgr::getUserInfoData() {
    return branch("user");
}

const JsonValue& GamePlayerMgr::getEmBattleData() {
    return getUserInfoData()["embattle"];
}

const JsonValue& GamePlayerMgr::getSamuriData() {
    return branch("samurai");
}

const JsonValue& GamePlayerMgr::getItemData() {
    return branch("pack");
}

const JsonValue& GamePlayerMgr::getTempPackData() {
    return branch("tmppack");
}

const JsonValue& GamePlayerMgr::getExploreInfoData() {
    return branch("adventure");
}

std::vector<std::string> GamePlayerMgr::getSpeedArray() {
    return split(getUserInfoData()["battle_skip_list"].asString(), ",");
}

const JsonArray& GamePlayerMgr::getSamuriBase() {
    return getRows(&DatModule::wjbase);
}

const JsonArray& GamePlayerMgr::getStageBase() {
    return getRows(&DatModule::stagelist);
}

const JsonValue& GamePlayerMgr::getBasePlayerInfoByLevel(int level) {
    return getUnitByID(&DatModule::playerexp, level);
}

std::string GamePlayerMgr::getCityNameByID(int id) {
    return nameOfRow(&DatModule::citybase, id);
}

std::string GamePlayerMgr::getAreaNameByID(int id) {
    return nameOfRow(&DatModule::areabase, id);
}

std::string GamePlayerMgr::getPlayerRankByID(int id) {
    return nameOfRow(&DatModule::official, id);
}

int GamePlayerMgr::setPlayerUid() {
    // Reads loginData, so it has to run after each new login reply, as Account::adopt() sees to.
    m_playerUid = DatModule::sharedDatModule().loginData.get("data")["player_data"]["uid"].asInt();
    return m_playerUid;
}

void GamePlayerMgr::resetPlayerInfo() {
    Log::debug("GamePlayerMgr::resetPlayerInfo");
    _userInfoData = getUserInfoData();
    // Needs the line above, for the level that picks the row comes from the data just taken.
    _userInfoBase = getBasePlayerInfoByLevel(_userInfoData.get("level").asInt());
}

int GamePlayerMgr::getBattleCostByPlayerLv() const {
    if (_userInfoBase.isNull()) Log::debug("_userInfoBase=nul");
    return _userInfoBase["costlimit"].parseInt();
}

float GamePlayerMgr::getNeedExpToNextLevel() const {
    if (_userInfoData.isNull()) Log::debug("_userInfoData=nul");
    const int level = _userInfoData["level"].asInt();
    // Takes needexp as a running total: with 100 in the row of level 4 and 250 in that of level 5,
    // a player at level 4 gets 150. What the player has earned so far plays no part.
    return static_cast<float>(getBasePlayerInfoByLevel(level + 1)["needexp"].parseDouble() -
                              getBasePlayerInfoByLevel(level)["needexp"].parseDouble());
}

// Compares by uid with the last saved set: 11 and 12 saved, 11, 12 and 13 now, gives {"13": "1"}.
// One that has gone since is not reported. Nothing is saved here, so the same ones stay fresh
// until saveLastSamuri() runs.
JsonValue GamePlayerMgr::getFreshSamuri() const {
    JsonValue fresh;
    for (const auto& [uid, record] : getSamuriData().asObject()) {
        if (!m_lastSamuri.has(uid)) fresh[uid] = "1";
    }
    return fresh;
}

void GamePlayerMgr::saveLastSamuri() {
    m_lastSamuri = getSamuriData();
}

}  // namespace tarvo
