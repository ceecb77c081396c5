/*
 * Merges a reply's delta into the shared player data, whole or one top-level branch.
 */
#include "Classes/Utilites/CallReply.h"

#include "Classes/Utilites/DatModule.h"

namespace tarvo {

void CallReply::mergeBaseData() const {
    DatModule::updateUserDataServer(DatModule::sharedDatModule().userData, baseData());
}

void CallReply::mergeBranch(const std::string& name) const {
    // A null under this name would make the merge delete the player's branch.
    if (!baseData().has(name)) return;
    DatModule::updateUserDataServer(DatModule::sharedDatModule().userData,
                                    JsonObject{{name, baseData()[name]}});
}

}  // namespace tarvo
