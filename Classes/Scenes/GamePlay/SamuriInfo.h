// The small panel of a general's values that a unit shows when the field is tapped.
#pragma once

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class JsonValue;
class Label;

class SamuriInfo final : public LayoutLayer {
public:
    void revalidate(const JsonValue& general);

private:
    void bind(Binder& b) override;

    Ref<Label> m_sName;
    Ref<Label> m_slv;
    Ref<Label> m_sevo;
    Ref<Label> m_satk;
    Ref<Label> m_sdef;
    Ref<Label> m_sint;
    Ref<Label> m_shp;
};

}  // namespace tarvo
