// A general: its row of the generals table, joined with the player's record of it when the player owns it.
#pragma once

#include <string>

#include "Classes/Model/Skill.h"
#include "base/JsonValue.h"
#include "engine/core/Object.h"

namespace tarvo {

class SpriteFrame;

enum SOLDIER_TYPE : int { SOLDIER_FOOTMEN = 1, SOLDIER_CAVALRY, SOLDIER_ARCHER, SOLDIER_OTHER };

enum SAMURI_STATE : int {
    SAMURI_STATE_FREE = 0,
    SAMURI_STATE_FORMATION = 2,
    // Never stored: the general is picked on the merge or the evolution screen.
    SAMURI_STATE_MIXED = 3,
    SAMURI_STATE_RANKUP = 4,
};

// Holds copies: a merged delta reaches it only through refresh(), and it never writes to the player data.
class Samuri final : public Object {
public:
    // Both give null for "0", which marks an empty place.
    static Samuri* createWithUUid(const std::string& uid);
    static Samuri* createWithSid(const std::string& sid);
    Samuri(int sid, std::string uid, JsonValue record);

    // Takes the record anew from the player data, or from a delta's "samurai" object.
    void refresh();
    void refresh(const JsonValue& recordsByUid);

    // Empty for a general made from a sid.
    const std::string& getUID() const { return m_uid; }
    int getSID() const { return m_sid; }

    int getLv() const { return m_record["level"].asInt(); }
    int getMaxLv() const { return m_record["max_level"].asInt(); }
    int getExp() const { return m_record["exp"].asInt(); }
    int getEvoRank() const { return m_record["evorank"].asInt(); }
    int getMaxEvoRank() const { return m_record["max_evorank"].asInt(); }
    bool getIsLock() const { return m_record["islock"].asInt() != 0; }
    // 1 at the highest level, so that it can always be divided by.
    float getNeededExpToNextLevel() const;

    SAMURI_STATE getState() const { return static_cast<SAMURI_STATE>(m_record["status"].asInt()); }
    void setState(SAMURI_STATE state) { m_record["status"] = static_cast<int>(state); }
    SAMURI_STATE getOperationState() const { return m_operationState; }
    void setOperationState(SAMURI_STATE state) { m_operationState = state; }

    int getAtk() const { return stat("atk", "atk_base"); }
    int getDef() const { return stat("def", "def_base"); }
    int getIntel() const { return stat("int", "int_base"); }
    int getHP() const { return stat("hp", "hp_base"); }
    // Growth per level.
    int getGAtk() const { return m_record["gatk"].asInt(); }
    int getGDef() const { return m_record["gdef"].asInt(); }
    int getGIntel() const { return stat("gint", "int_grow"); }
    int getGHP() const { return m_record["ghp"].asInt(); }

    SOLDIER_TYPE getSoldierType() const { return static_cast<SOLDIER_TYPE>(m_row["solidertype"].parseInt()); }
    int getSamuriCost() const { return m_row["cost"].parseInt(); }
    int getSamuriRare() const { return m_row["rare"].parseInt(); }
    float getExpAdd() const { return static_cast<float>(m_row["expadd"].parseDouble()); }
    const std::string& getNameLink() const { return m_row["namelink"].asString(); }

    const std::string& getSkillID1() const { return m_record["sk1"].asString(); }
    const std::string& getSkillID2() const { return m_record["sk2"].asString(); }
    // The pack uid of the equipment that the general wears.
    const std::string& getSkillExtID() const { return m_record["skext"].asString(); }
    // Null for an empty slot.
    Skill* getSkill1();
    Skill* getSkill2();

    // Localised texts; a "Desc" is the value with its caption.
    std::string getSamuriName() const;
    std::string getAfterName() const;
    std::string getAfterNameDesc() const;
    std::string getSamuriRareStr() const;
    std::string getSamuriStateStr() const;
    static std::string getSoldierTypeStr(SOLDIER_TYPE type);
    std::string getSoldierTypeDesc() const;
    std::string getAtkDesc() const;
    std::string getDefDesc() const;
    std::string getIntelDesc() const;
    std::string getHPDesc() const;
    std::string getLvDesc() const;
    std::string getEvoDesc() const;

    // Each is null when its file or sheet is not there.
    SpriteFrame* getSamuriPhotoFrame() const;
    SpriteFrame* getSamuriImgFrame() const;
    SpriteFrame* getSamuriBattleImgFrame() const;
    SpriteFrame* getSamuriPhotoBgFrame() const;
    SpriteFrame* getSamuriTypeFrame() const;
    // Also null for a general that is free and unlocked.
    SpriteFrame* getSamuriStateFrame() const;

private:
    int stat(std::string_view recordKey, std::string_view baseColumn) const;
    SpriteFrame* picture(std::string_view prefix) const;

    int m_sid;
    std::string m_uid;
    JsonValue m_record;
    JsonValue m_row;
    SAMURI_STATE m_operationState = SAMURI_STATE_FREE;
    Ref<Skill> m_skill1;
    Ref<Skill> m_skill2;
};

}  // namespace tarvo
