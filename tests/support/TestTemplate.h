#pragma once

#include <cstddef>
#include <vector>

#include "model/BaseControlState.h"
#include "model/EditorTemplate.h"
#include "model/SysExHeader.h"
#include "model/TemplateLocalData.h"

// A small unit format for the editor template's tests, with the traits that matter to the merge
// of unmodelled bits:
//   0-12   header
//   13     keyboard channel, 0-based; a byte above 15 reads as channel 1 (0)
//   then per control 3 bytes:
//          type; 7 (Note Off) reads as Note On, above 12 as Disabled
//          flags: bit 0 MIDI port 1, bit 1 MIDI port 2, bit 2 USB; bits 3-6 reserved
//          CC number
//   last   F7 (not examined when read)
// A message may be longer than the format: the parser reads what it needs and leaves the rest.
class CTestTemplate : public CEditorTemplate
{
public:
    static constexpr std::size_t kKeyboardChannel = 13;
    static constexpr std::size_t kFirstRecord = 14;
    static constexpr std::size_t kRecordSize = 3;
    static constexpr unsigned char kReservedFlags = 0x78;

    explicit CTestTemplate(int controls = 4);

    static std::size_t RecordOffset(int control) { return kFirstRecord + kRecordSize * control; }
    std::size_t GetMessageSize() const { return kFirstRecord + kRecordSize * m_controls.size() + 1; }

    // The next ParseSysEx fails, as for a message that is not this unit's.
    void FailNextParse() { m_failNextParse = true; }
    // The host's bulk stream mode at the last BuildSysEx.
    bool WasBuiltInBulkStreamMode() const { return m_builtInBulkStreamMode; }

    // IBulkEntry
    wxString GetTitle() override { return m_localData.GetName(); }
    void SetName(const wxString& name) override { m_localData.SetName(name); }
    int GetSysExSize() override { return static_cast<int>(GetMessageSize()); }
    void SetDefaults() override;
    CSysExHeader& GetHeader() override { return m_header; }

    // CEditorTemplate
    bool GetZonesEnabled() override { return false; }
    void SetZonesEnabled(bool) override {}
    CTemplateLocalData& GetLocalData() override { return m_localData; }
    CTemplateGroupData* GetGroupData() override { return nullptr; }
    CSysExHeader& GetSysExHeader() override { return m_header; }
    int GetLastControlIndex() override { return static_cast<int>(m_controls.size()) - 1; }
    CBaseControlState* GetControlState(int index) override;
    bool ParseSysEx(const CSysExStream& stream, std::size_t& position) override;
    CSysExStream BuildSysEx() override;
    unsigned char GetReservedBits(std::size_t position) const override;

private:
    CSysExHeader m_header{0};
    CTemplateLocalData m_localData;
    std::vector<CBaseControlState> m_controls;
    bool m_failNextParse = false;
    bool m_builtInBulkStreamMode = false;
};
