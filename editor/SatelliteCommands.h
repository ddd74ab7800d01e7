// The satellite commands, a command group of the editing session (EditorCore.h): Add, Edit,
// Delete, and two helpers the transponder and bulk commands share. A new satellite command
// is a public member here, defined in SatelliteCommands.cpp, with a row in Operations.cpp.
#pragma once

#include "SessionPart.h"

namespace quillon {

class SatelliteCommands final : public SessionPart {
public:
    explicit SatelliteCommands(EditorCore& session)
        : SessionPart(session)
    {
    }

    void AddSatellite();
    void EditSatellite();
    void DeleteSatellite();
    // Frees transponder slot t and takes it out of the tpList of its satellite.
    void ReleaseTransponder(int t);
    // Channels of both order lists whose record's tpIndex passes test; a tpIndex of 4000 or
    // more, and an order entry outside its table, pass nothing.
    int CountChannelsOn(const std::function<bool(int tpIndex)>& test) const;
};

} // namespace quillon
