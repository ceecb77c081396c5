// The merge screen and the evolution screen: generals are dragged between a list, a target and material
// slots.
#pragma once

#include <string>
#include <vector>

#include "Classes/Model/Samuri.h"
#include "Classes/Scenes/Samuri/SamuriListScreen.h"

namespace tarvo {

class CallReply;
class ControlButton;
class Label;
class NineSlice;
class ProgressBar;
class UxDroppable;
class UxDroppableMenuItemImage;

class UISamuriSyn final : public SamuriListScreen {
public:
    // Adds every general of low rarity who can be spared to the materials.
    void mixFast();
    // The general being strengthened, or none.
    const Samuri* target() const { return m_target.get(); }

    // The merge or evolve button, at which the tutorial points.
    Ref<ControlButton> m_FuncBtn;

private:
    using Uids = std::vector<std::string>;
    enum class Area { List, Target, Slots };

    // UISamuriSyn.cpp: coming and going, the buttons and their replies.
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onEnter() override;
    void onEnterFinished() override;
    void onExit() override;
    void dressForEvolution();
    void onMixFast();
    void onSynSamuri();
    void onEvoSamuri();
    void onRequestSysnComplete(const CallReply& reply);
    void onRequestEvoComplete(const CallReply& reply);
    void updateSeverSamuriData(const CallReply& reply);
    bool isLevelUp(const Samuri& before) const { return m_target && m_target->getLv() > before.getLv(); }

    // UISamuriSynPicking.cpp: who is the target and who is material.
    bool filterRole(UxDroppable* source, Node* card, UxDroppable* area);
    bool filterSynSlot(UxDroppable* source, Node* card, UxDroppable* area);
    bool filterList(UxDroppable* source, Node* card, UxDroppable* area);
    Area areaOf(UxDroppable* source) const;
    bool isTarget(const std::string& uid) const { return m_target && m_target->getUID() == uid; }
    bool isPicked(const std::string& uid) const;
    bool canBeConsumedForSyn(const Samuri& general) const;
    void addToSamuriSynSlot(const std::string& uid);
    void removeFromSamuriSynSlot(const std::string& uid);
    void clearSlot();
    bool holdsTargetForTutorial() const;
    void advanceTutorial() const;
    bool hasMaterialLeft() const;
    static void passTutorialMerge();

    // UISamuriSynView.cpp: showing them.
    Uids listedUids() const;
    void revalidateSamuriList();
    void callBackToResetListState();
    void resetNodeStateInList();
    void revalidateSamuriOperated(const std::string& uid);
    void creatSamuriTargetNode(const std::string& uid);
    void revalidateSamuriInfo();
    void updateTargetSamuriExp();
    void revalidateSlots();
    void creatListNode(int slot);
    void updateExpText();

    bool m_evolving = false;
    Ref<Samuri> m_target;
    Uids m_materials;  // in slot order

    Ref<ProgressBar> m_expProgress;

    Ref<UxDroppableMenuItemImage> m_SamuriCardContainer;
    Ref<UxDroppableMenuItemImage> m_DropContainer;
    Ref<UxDroppableMenuItemImage> m_DropListContainer;
    Ref<Layer> m_samuriTargetPane;
    Ref<Layer> m_sysPane;
    Ref<NineSlice> m_samuriInfoBg;
    Ref<NineSlice> m_samuriExpBar;
    Ref<Label> m_samuriExp;
    Ref<Label> m_screenTitle;
    Ref<Label> m_SamuriName;
    Ref<Label> m_SamuriLv;
    Ref<Label> m_SamuriEvolution;
    Ref<Label> m_SamuriType;
    Ref<Label> m_SamuriSysExp;
    Ref<Label> m_SamuriSysCoin;
    Ref<Label> m_SamuriTip;
    Ref<Label> m_evolutionGain;
    Ref<ControlButton> m_mixFastBtn;
};

}  // namespace tarvo
