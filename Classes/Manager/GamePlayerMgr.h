// Views of the player's data, and the small pieces of state that last from one screen to the next.
#pragma once

#include <string>
#include <vector>

#include "base/JsonValue.h"
#include "engine/core/Service.h"

namespace tarvo {

class ItemCard;
class Node;
class SamuriCard;
class SamuriListNode;
class SpriteFrame;
struct EffectOptions;

class GamePlayerMgr final : public Service<GamePlayerMgr> {
public:
    static GamePlayerMgr& sharedPlayer() { return shared(); }
    static void purgePlayer() { purge(); }
    ~GamePlayerMgr() override;
    bool init() override;

    // Live views of the player data, null where it lacks the branch. A merge may remove what lies inside
    // them, so copy what must outlast the handler.
    static const JsonValue& getUserInfoData();     // "user", the player record
    static const JsonValue& getEmBattleData();     // "user"."embattle"
    static const JsonValue& getSamuriData();       // "samurai"
    static const JsonValue& getItemData();         // "pack"
    static const JsonValue& getTempPackData();     // "tmppack"
    static const JsonValue& getExploreInfoData();  // "adventure"
    // The battle speeds that the player has unlocked.
    static std::vector<std::string> getSpeedArray();

    static const JsonArray& getSamuriBase();
    static const JsonArray& getStageBase();
    static const JsonValue& getBasePlayerInfoByLevel(int level);
    static std::string getCityNameByID(int id);
    static std::string getAreaNameByID(int id);
    static std::string getPlayerRankByID(int id);

    // A general's head, body, battle figure and troop icon; null for the sid 0 or a missing file.
    static SpriteFrame* getSamuriPhotoFrameBySid(int sid);
    static SpriteFrame* getSamuriImgFrameBySid(int sid);
    static SpriteFrame* getSamuriBattleImgFrameBySid(int sid);
    static SpriteFrame* getSamuriTypeFrameBySid(int sid);
    // Filled cards without a parent.
    static SamuriCard* getSamuriCardNode(const std::string& uid);
    static SamuriListNode* getSamuriListNode(const std::string& uid);
    static ItemCard* getItemCardNode(const std::string& itemId);
    // As UtilTool::playEffectOn, but only the main scene's textures are listed for release.
    static void playEffectOn(Node* node, std::string_view effectId, const EffectOptions& options);

    // Takes the uid from the login record.
    int setPlayerUid();
    int getPlayerUID() const { return m_playerUid; }

    // Caches the player record and its level's row; the two getters below read that cache.
    void resetPlayerInfo();
    void playerLevelUp() { resetPlayerInfo(); }
    int getBattleCostByPlayerLv() const;
    float getNeedExpToNextLevel() const;

    // {uid: "1"} for every general gained since saveLastSamuri().
    JsonValue getFreshSamuri() const;
    void saveLastSamuri();

    // How the generals lists sort. The order is 1 by level, 2 by rarity, 3 by evolution rank.
    int getOrderOfSamuri() const { return m_order; }
    void setOrderOfSamuri(int order) { m_order = order; }
    bool getIsAcendingOfSamuri() const { return m_ascending; }
    void setIsAcendingOfSamuri(bool ascending) { m_ascending = ascending; }
    bool getisFormationOfSamuri() const { return m_formationFirst; }
    void setisFormationOfSamuri(bool first) { m_formationFirst = first; }
    bool getisFreshOfSamuri() const { return m_freshFirst; }
    void setisFreshOfSamuri(bool first) { m_freshFirst = first; }
    // The general that the generals and merge screens start on.
    const std::string& getSamuriTagetUid() const { return m_targetUid; }
    void setSamuriTagetUid(std::string uid) { m_targetUid = std::move(uid); }

    int getBattleAnimSpeed() const { return m_battleSpeed; }
    void setBattleAnimSpeed(int speed) { m_battleSpeed = speed; }
    bool getIsBattleLose() const { return m_battleLost; }
    void setIsBattleLose(bool lost) { m_battleLost = lost; }
    int getPVEStageID() const { return m_stageId; }
    void setPVEStageID(int id) { m_stageId = id; }
    bool getPVEIsEndless() const { return m_endless; }
    void setPVEIsEndless(bool endless) { m_endless = endless; }
    const JsonValue& getBossInfoData() const { return m_bossInfo; }
    void setBossInfoData(JsonValue info) { m_bossInfo = std::move(info); }

    // The "playerexp" row of the cached level.
    JsonValue _userInfoBase;

private:
    JsonValue _userInfoData;
    JsonValue m_lastSamuri;
    int m_playerUid = 0;

    int m_order = 1;
    bool m_ascending = true;
    bool m_formationFirst = false;
    bool m_freshFirst = false;
    std::string m_targetUid;

    int m_battleSpeed = 1;
    bool m_battleLost = false;
    int m_stageId = -1;
    bool m_endless = false;
    JsonValue m_bossInfo;
};

}  // namespace tarvo
