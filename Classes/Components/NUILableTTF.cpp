/*
 * Passes each text that is not empty through getString() before the base label takes it.
 */
#include "Classes/Components/NUILableTTF.h"

#include "Classes/Utilites/DatModuleUtil.h"

namespace tarvo {

void NUILableTTF::setString(const std::string& key) {
    if (!key.empty()) Label::setString(getString(key));
}

}  // namespace tarvo
