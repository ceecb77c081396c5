/*
 * Joins two sources: a row of the generals table, chosen by sid, and a copy of the player's
 * record, chosen by uid. A general made from a sid has a null record, and stat() then falls back
 * on the table's base columns. refresh() replaces the record only. The text getters are built on
 * the value getters, so they follow the record as well.
 */
#include "Classes/Model/Samuri.h"

#include "Classes/Utilites/DatModuleUtil.h"
#include "base/Log.h"
#include "base/Text.h"

namespace tarvo {
namespace {

const JsonValue& ownedRecord(const std::string& uid) {
    return DatModule::sharedDatModule().userData.get("samurai")[uid];
}

std::string caption(std::string_view key, int value) {
    return getString(key) + ":" + stringForInt(value);
}

}  // namespace

Samuri* Samuri::createWithUUid(const std::string& uid) {
    if (uid == "0") return nullptr;
    const JsonValue& record = ownedRecord(uid);
    // The sid that selects the table row is read from the record, as the uid only identifies the
    // player's copy.
    return create<Samuri>(record["sid"].asInt(), uid, record);
}

Samuri* Samuri::createWithSid(const std::string& sid) {
    // The empty uid and the null record mark a general whom the player does not own; stat() and
    // the cards rely on that.
    return sid == "0" ? nullptr : create<Samuri>(leadingInt(sid), "", JsonValue());
}

// The row is looked up once, here. Refreshing leaves sid and row alone, so an object stays the
// same general for life.
Samuri::Samuri(int sid, std::string uid, JsonValue record)
    : m_sid(sid),
      m_uid(std::move(uid)),
      m_record(std::move(record)),
      m_row(getUnitByID(&DatModule::wjbase, sid)) {}

void Samuri::refresh() {
    m_record = ownedRecord(m_uid);
}

void Samuri::refresh(const JsonValue& recordsByUid) {
    const JsonObject& records = recordsByUid.asObject();
    // The test for an empty object has to come first, since begin() may not be read then. A
    // mismatch is only logged; the record is taken under the general's own uid either way.
    if (records.empty() || records.begin()->first != m_uid) Log::debug("samuri refresh error ,uid not equel");
    m_record = recordsByUid[m_uid];
}

int Samuri::stat(std::string_view recordKey, std::string_view baseColumn) const {
    // Table cells hold text and are parsed, while the record's values are read as numbers. With no
    // record, "atk" is answered from "atk_base".
    return m_record.isNull() ? m_row[baseColumn].parseInt() : m_record[recordKey].asInt();
}

float Samuri::getNeededExpToNextLevel() const {
    if (getLv() == getMaxLv()) return 1;
    // The experience table is cumulative, so the need is a difference: with 600 at level 5 and 900
    // at level 6, it is 300.
    return getMaxExpByLevel(getLv() + 1, m_sid) - getMaxExpByLevel(getLv(), m_sid);
}

Skill* Samuri::getSkill1() {
    // Made on first use and then kept. A null result is not remembered, so an empty slot is looked
    // up on each call.
    if (!m_skill1) m_skill1 = Skill::createWithSkillID(getSkillID1());
    return m_skill1;
}

Skill* Samuri::getSkill2() {
    if (!m_skill2) m_skill2 = Skill::createWithSkillID(getSkillID2());
    return m_skill2;
}

std::string Samuri::getSamuriName() const {
    return getString(m_row["name"].asString());
}

std::string Samuri::getAfterName() const {
    return getString(m_row["aftername"].asString());
}

std::string Samuri::getAfterNameDesc() const {
    const std::string afterName = getAfterName();
    // Without an after-name the caption is dropped too, so that it never stands alone.
    return afterName.empty() ? "" : getString("status_aftername") + " " + afterName;
}

std::string Samuri::getSamuriRareStr() const {
    return getString("wjrare_" + m_row["rare"].asString());
}

// The order is the precedence: the pick on the merge or evolution screen, then the formation, then
// the lock. A locked general in a formation is shown as being in the formation.
std::string Samuri::getSamuriStateStr() const {
    if (m_operationState == SAMURI_STATE_MIXED) return getString("wj_status_mixed");
    if (m_operationState == SAMURI_STATE_RANKUP) return getString("wj_status_rankup");
    if (getState() == SAMURI_STATE_FORMATION) return getString("wj_status_inform");
    return getIsLock() ? getString("wj_status_locked") : "";
}

std::string Samuri::getSoldierTypeStr(SOLDIER_TYPE type) {
    // The enum's number becomes part of the text key, so renumbering SOLDIER_TYPE would call for
    // other texts.
    return getString(jointStringAndInt("stype_", type));
}

std::string Samuri::getSoldierTypeDesc() const {
    return getString("status_stype") + ":" + getSoldierTypeStr(getSoldierType());
}

std::string Samuri::getAtkDesc() const {
    return caption("status_atk", getAtk());
}

std::string Samuri::getDefDesc() const {
    return caption("status_def", getDef());
}

std::string Samuri::getIntelDesc() const {
    return caption("status_int", getIntel());
}

std::string Samuri::getHPDesc() const {
    return caption("status_hp", getHP());
}

std::string Samuri::getLvDesc() const {
    return caption("status_plevel", getLv());
}

std::string Samuri::getEvoDesc() const {
    return caption("status_evo", getEvoRank());
}

}  // namespace tarvo
