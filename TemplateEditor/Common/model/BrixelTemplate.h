#pragma once

#include "model/BrixelLocals.h"
#include "model/BrixelSysExHeader.h"
#include "model/OtherUnitTemplate.h"

// The template of the Brixel (51 controls, no zones, no port groups) and its message of 1808
// bytes, read only to be converted:
//   0     13    header (kind byte 5, CBrixelSysExHeader)
//   13    37    local data block (CBrixelLocals)
//   50    135   filler: written as 0, skipped when read
//   185   1620  54 control records of 30 bytes (BrixelControlRecord.h) in the record order
//   1805  2     trailing bytes 1 and 2
//   1807  1     0xF7
// Continuous controls: 0-21 and 44-49; buttons: 22-43 and 50. The last three records belong to
// states without an index.
class CBrixelTemplate : public COtherUnitTemplate
{
public:
    static constexpr int kSysExSize = 1808;

    CBrixelTemplate();

    // The template name (the Brixel holds no maker name).
    wxString GetTitle() override;
    void SetName(const wxString& name) override;
    int GetSysExSize() override { return kSysExSize; }
    void SetDefaults() override;
    CSysExHeader& GetHeader() override { return m_header; }

    bool GetZonesEnabled() override { return false; }
    void SetZonesEnabled(bool) override {}
    CTemplateLocalData& GetLocalData() override { return m_locals; }
    CTemplateGroupData* GetGroupData() override { return nullptr; }
    CSysExHeader& GetSysExHeader() override { return m_header; }
    // The base validation, then the Brixel repair: option flag A and MIDI Port 2 off, display
    // format 3 turned into 0, a synth-by-control setting above 4 and retained byte 3 cleared;
    // when anything changed the user is told and the template marked modified. (Only an editor
    // of Brixel templates validates them: this one validates its own templates only.)
    void ValidateControls() override;
    // Exactly kSysExSize bytes from the position with a Brixel header; nothing else is checked.
    bool ParseSysEx(const CSysExStream& stream, std::size_t& position) override;
    CSysExStream BuildSysEx() override;

    CBrixelLocals& GetLocals() { return m_locals; }

    static bool IsContinuousIndex(int index) { return (index >= 0 && index <= 21) || (index >= 44 && index <= 49); }

private:
    CBrixelSysExHeader m_header;
    CBrixelLocals m_locals;
    unsigned char m_trailing1 = 0;
    unsigned char m_trailing2 = 0;
};
