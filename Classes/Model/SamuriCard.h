// A general's full card: picture, troop, name, a star per evolution rank and a point per unit of cost.
#pragma once

#include <string>

#include "Classes/Model/Samuri.h"
#include "engine/core/Values.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class Label;
class Sprite;

class SamuriCard final : public LayoutLayer {
public:
    // One of the player's generals. The uid becomes the card's uid and its user object.
    void revalidateSamuri(StringObject* uid);
    void revalidateSamuri(const std::string& uid) { revalidateSamuri(create<StringObject>(uid)); }
    // Any general; the card then has no uid.
    void revalidateSamuriBySid(const std::string& sid);
    // The card takes the uid of a general whom the player owns. Null leaves an empty card without a uid.
    void revalidateBySamuri(Samuri* general);

    void showSamuriName();
    void hideSamuriName();

    Samuri* getSamuri() const { return m_samuri; }
    StringObject* getSamuriUid() const { return m_uid; }
    void setSamuriUid(StringObject* uid) { m_uid = uid; }

private:
    void bind(Binder& b) override;
    void showRarity(int rarity);
    void standFor(StringObject* uid);

    Ref<Samuri> m_samuri;
    Ref<StringObject> m_uid;

    Ref<Sprite> m_SamuriBackbg;
    Ref<Sprite> m_samuriImg;
    Ref<Sprite> m_SamuriForbg;
    Ref<Sprite> m_SamuriNameImg;
    Ref<Label> m_SamuriName;
    Ref<Sprite> m_samuriSolderTypeIcon;
    Ref<Layer> m_samuriEvoContainer;
    Ref<Layer> m_samuriPointContainer;
};

// Each replaces the pane's children with a row that starts at its origin. Ranks up to maxRank that are
// not reached yet show as empty sockets.
void showRankStars(Node& pane, int rank, int maxRank = 0);
void showCostPoints(Node& pane, int cost, float scale);

}  // namespace tarvo
