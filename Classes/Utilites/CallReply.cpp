#include "Classes/Utilites/CallReply.h"

#include "Classes/Utilites/DatModule.h"

namespace tarvo {

void CallReply::mergeBaseData() const {
    DatModule::updateUserDataServer(DatModule::sharedDatModule().userData, baseData());
}

}  // namespace tarvo
