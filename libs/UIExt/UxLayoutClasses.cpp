#include "libs/UIExt/UxLayoutClasses.h"

#include "engine/layout/LayoutLibrary.h"
#include "libs/UIExt/UxDroppableMenuItemImage.h"
#include "libs/UIExt/UxHList.h"
#include "libs/UIExt/UxMenu.h"
#include "libs/UIExt/UxVList.h"

namespace tarvo {
namespace {

void applyClipping(UxUILayer& layer, LayoutAttributes& in) {
    if (auto clips = in.flag("clip")) layer.setIsClippingEnabled(*clips);
}

void applyList(UxList& list, LayoutAttributes& in) {
    if (auto padding = in.number("padding")) list.setPadding(*padding);
    if (auto scrolls = in.flag("scrolls")) list.setIsScrollEnabled(*scrolls);
}

void applyVList(UxVList& list, LayoutAttributes& in) {
    if (auto paging = in.flag("paging")) list.setIsPagingEnabled(*paging);
    if (in.flag("knob") == false) list.setKnobImage(nullptr);
}

}  // namespace

void addUxClasses(LayoutLibrary& library) {
    library.addClass<UxUILayer>();
    library.addClass<UxMenu>();
    library.addClass<UxVList>();
    library.addClass<UxHList>();
    library.addClass<UxDroppableMenuItemImage>();

    library.addAttributes(applyClipping);
    library.addAttributes(applyList);
    library.addAttributes(applyVList);
}

}  // namespace tarvo
