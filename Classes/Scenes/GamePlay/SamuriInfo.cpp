/*
 * Writes a general's record into the panel's labels, which bind() ties to the layout's names, so
 * the layout has to be loaded before revalidate() is called.
 */
#include "Classes/Scenes/GamePlay/SamuriInfo.h"

#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/scene/Label.h"

namespace tarvo {

void SamuriInfo::bind(Binder& b) {
    b.member("m_sName", m_sName);
    b.member("m_slv", m_slv);
    b.member("m_sevo", m_sevo);
    b.member("m_satk", m_satk);
    b.member("m_sdef", m_sdef);
    b.member("m_sint", m_sint);
    b.member("m_shp", m_shp);
}

void SamuriInfo::revalidate(const JsonValue& general) {
    const auto value = [&general](std::string_view key) { return stringForInt(general[key].asInt()); };
    const auto show = [](Label* label, std::string_view caption, const std::string& text) {
        label->setString(getString(caption) + ":" + text);
    };
    // The record holds no name, only a "sid"; its row in wjbase gives the text key.
    m_sName->setString(getString(getUnitByID(&DatModule::wjbase, general["sid"].asInt())["name"].asString()));
    show(m_slv, "status_plevel", value("level"));
    // A general without "evorank" gets a dash instead of a number.
    show(m_sevo, "status_evo", general.has("evorank") ? value("evorank") : "——");
    show(m_satk, "status_atk", value("atk"));
    show(m_sdef, "status_def", value("def"));
    show(m_sint, "status_int", value("int"));
    show(m_shp, "status_hp", value("hp"));
}

}  // namespace tarvo
