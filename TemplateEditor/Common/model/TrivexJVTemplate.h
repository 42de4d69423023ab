#pragma once

#include "model/OtherUnitTemplate.h"
#include "model/TrivexJVLocals.h"
#include "model/TrivexJVSysExHeader.h"

// The template of the Trivex JV (49 controls, no zones, no port groups) and its message of 1305
// bytes, read only to be converted:
//   0     6     header F0 00 20 29 02 04 (CTrivexJVSysExHeader)
//   6     24    local data block (CTrivexJVLocals)
//   30    1274  49 control records of 26 bytes (TrivexJVControlRecord.h) in the record order
//   1304  1     0xF7
// In the application's bulk stream mode the message is the 1298 bytes from the local data to the
// last record, without header and closing byte.
// Continuous controls: 0-17 and 42-47; buttons: 18-41 and 48.
class CTrivexJVTemplate : public COtherUnitTemplate
{
public:
    static constexpr int kSysExSize = 1305;
    static constexpr int kBulkStreamSize = 1298;

    CTrivexJVTemplate();

    // The template name (the JV holds no maker name).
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
    // At least 1305 bytes from the position with a JV header (the bytes after the last record
    // are ignored); in the bulk stream mode at least 1298 bytes, read without a header.
    bool ParseSysEx(const CSysExStream& stream, std::size_t& position) override;
    CSysExStream BuildSysEx() override;

    static bool IsContinuousIndex(int index) { return (index >= 0 && index <= 17) || (index >= 42 && index <= 47); }

private:
    CTrivexJVSysExHeader m_header;
    CTrivexJVLocals m_locals;
};
