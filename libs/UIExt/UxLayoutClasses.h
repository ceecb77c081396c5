// The kit's nodes as layout files know them; docs/layouts.md lists their attributes.
#pragma once

namespace tarvo {

class LayoutLibrary;

void addUxClasses(LayoutLibrary& library);

}  // namespace tarvo
