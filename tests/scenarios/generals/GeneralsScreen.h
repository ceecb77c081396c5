// The veteran, with steps for the generals screen.
#pragma once

#include "Classes/Model/SamuriCard.h"
#include "Classes/Scenes/Samuri/SamuriList.h"
#include "tests/support/Scenario.h"

namespace tarvo {

class GeneralsScreen : public Veteran {
protected:
    SamuriList& list() const { return *find<SamuriList>("SamuriList"); }
    const Samuri& shown() const { return *find<SamuriCard>("#m_SamuriCard")->getSamuri(); }
    JsonValue shownRecord() const { return data("samurai." + shown().getUID()); }

    // The key of the first general, or stack, with that id.
    std::string generalOf(int sid) const { return keyOf("samurai", "sid", sid); }
    std::string stackOf(int itemId) const { return keyOf("pack", "iid", itemId); }

    void choose(int sid) {
        // A general out of view has no node to tap, so the list scrolls first.
        list().scrollTo(generalOf(sid));
        tap(list().getSamuriListNodeByUid(generalOf(sid)));
    }

    // Waits until the alert is gone, so that a later alertText() cannot read this one again.
    void expectAlert(const char* key) {
        EXPECT_EQ(alertText(), text(key));
        tap("NUIAlert NUIControlButton");
        gone("NUIAlert");
    }

    void expectKept() {
        expectInStep();
        const JsonValue before = data();
        // Comes between the two readings, so both branches have to survive a new start.
        restart();
        for (const char* branch : {"samurai", "pack"}) EXPECT_EQ(data(branch), before[branch]);
    }

private:
    // Walks the entries in the object's own order: of two copies the first key is returned, and an
    // id that no entry has gives an empty key.
    std::string keyOf(const char* branch, const char* member, int id) const {
        const JsonValue entries = data(branch);
        for (const auto& [key, entry] : entries.asObject()) {
            if (entry[member].asInt() == id) return key;
        }
        return {};
    }
};

}  // namespace tarvo
