#include "Classes/Utilites/LayoutReaderHelper.h"

#include "Classes/Components/NUIControlButton.h"
#include "Classes/Components/NUILableTTF.h"
#include "Classes/Components/NUILayer.h"
#include "Classes/Manager/Screens.h"
#include "libs/UIExt/UxLayoutClasses.h"

namespace tarvo {
namespace {

// Registers the classes that any layout may name, once a run.
class NamedLoaders final : public Service<NamedLoaders> {
public:
    bool init() override {
        LayoutReaderHelper::registerNodeLoader<NUILableTTF, NUIControlButton, NUILayer>();
        addUxClasses(LayoutLibrary::shared());
        registerScreenParts();
        return true;
    }
};

}  // namespace

Node* LayoutReaderHelper::createNode(std::string_view file, Object* owner, Size size) {
    NamedLoaders::shared();
    return LayoutLibrary::shared().read(file, owner, size);
}

}  // namespace tarvo
