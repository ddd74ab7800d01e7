// The database's satellites and transponders written as satellites.xml, so that other tools
// (and the transponder import) read them back. Written with pugixml, which escapes names.
#include "TransponderImport.h"

#include "NameText.h"
#include "TableFacts.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace quillon {
namespace {

// The receiver's FEC code as fec_inner: 1/2 .. 7/8 have codes; 6/7, AUTO and codes without
// text are auto (0).
int xmlFecCode(unsigned fec, bool* lost)
{
    switch (fec) {
    case kFecCode12:
        return 1;
    case kFecCode23:
        return 2;
    case kFecCode34:
        return 3;
    case kFecCode56:
        return 4;
    case kFecCode78:
        return 5;
    case kFecCodeAuto:
        return 0;
    default:
        *lost = true;
        return 0;
    }
}

} // namespace

std::string exportSatellitesXml(const EditorTables& t, int* autoFec)
{
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child("satellites");
    int lost = 0;
    for (int r = 0; r < t.satCount; ++r) {
        const SatInfoView s = t.sat(r);
        const std::string name = toUtf8(satelliteName(t, r));
        pugi::xml_node sat = root.append_child("sat");
        sat.append_attribute("name") = name.c_str();
        sat.append_attribute("flags") = 0;
        sat.append_attribute("position") = positionInName(name).value_or(0);
        // The transponders the editor shows for the satellite that are in use.
        for (int j = 0; j < transponderRows(s); ++j) {
            const int x = s.tpList(j);
            if (!tpSlotInUse(t, x))
                continue;
            const TpInfoView tp = t.tp(x);
            bool fecLost = false;
            pugi::xml_node n = sat.append_child("transponder");
            n.append_attribute("frequency") = static_cast<unsigned long long>(tp.frequency()) * 1000;
            n.append_attribute("symbol_rate") = static_cast<unsigned long long>(tp.symbolRate()) * 1000;
            n.append_attribute("polarization") = tp.polarization() ? 0 : 1;
            n.append_attribute("fec_inner") = xmlFecCode(tp.fec(), &fecLost);
            n.append_attribute("system") = 0;
            n.append_attribute("modulation") = 1;
            lost += fecLost;
        }
    }
    if (autoFec)
        *autoFec = lost;
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

} // namespace quillon
