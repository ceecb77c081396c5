// A bar of the status bar whose points grow back between replies: stamina or challenge points.
#pragma once

#include "Classes/Constants/Notifications.h"
#include "Classes/Constants/Regrowth.h"
#include "Classes/Utilites/DatModule.h"

namespace tarvo {

class Label;
class Layer;
class ProgressBar;

struct EnergyKind {
    // Keys of the player record.
    const char* value;
    const char* maximum;
    const char* lastRegrowth;

    int DatModule::*deadline;
    int period;
    UPDATE_FLAG rose;
    UPDATE_FLAG regrowthMoved;
    const char* effect;
    int barTag;
};

extern const EnergyKind kStamina;
extern const EnergyKind kChallengePoints;

class EnergyGauge {
public:
    explicit EnergyGauge(const EnergyKind& kind) : m_kind(kind) {}

    // Once the three nodes below are bound.
    void addBar();
    void revalidate(const UpdateFlags* flags);
    // Once a second. Adds at most one point, so that a long absence is caught up with visibly.
    void tick();

    Ref<Layer> pane;
    Ref<Label> amount;
    Ref<Label> timer;

private:
    bool isFull() const;
    int secondsToNextPoint() const;
    void showAmount(bool animate);
    void showTimer();

    const EnergyKind& m_kind;
    Ref<ProgressBar> m_bar;
};

// Moves a bar of the status bar to that percentage, in place of any move under way.
void glideBar(ProgressBar& bar, float percentage);

}  // namespace tarvo
