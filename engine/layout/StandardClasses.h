// The engine's own nodes as layout files know them; docs/layouts.md lists their attributes.
#pragma once

namespace tarvo {

class LayoutLibrary;

void addStandardClasses(LayoutLibrary& library);

}  // namespace tarvo
