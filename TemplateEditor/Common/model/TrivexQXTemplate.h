#pragma once

#include <array>

#include "model/BaseControlState.h"
#include "model/EditorTemplate.h"
#include "model/TrivexQXKeyboardZone.h"
#include "model/TrivexQXLocals.h"
#include "model/TrivexQXRecordOrder.h"
#include "model/TrivexQXSysExHeader.h"

// The template of the Trivex QX, the unit this edition edits, and its message of 4112 bytes:
//   0     13    header (kind byte 3)
//   13    96    local data block (CTrivexQXLocals)
//   109   1     setting byte A
//   110   1     flags: bit 0 zones enabled, bit 2 the second flag
//   111   40    four zone records (CTrivexQXKeyboardZone)
//   151   2     pad X and pad Y types
//   153   2     setting bytes D and E
//   155   16    drum auto-off times of controls 70-77, 14 bits each, control 70 first
//   171   8     drum off sync of controls 70-77
//   179   8     option block
//   187   232   filler: written as 0, skipped when read
//   419   3690  90 control records of 41 bytes (TrivexQXControlRecord.h), in the order of
//               TrivexQXRecordOrder.h
//   4109  1     setting byte B
//   4110  1     setting byte C
//   4111  1     0xF7
//
// Controls 0-85 are the unit's; the message carries four more states without an index. Indices
// from 86 on are the imported states.
class CTrivexQXTemplate : public CEditorTemplate
{
public:
    static constexpr int kSysExSize = 4112;
    static constexpr int kLastControlIndex = kTrivexQXNumControls - 1;
    static constexpr int kNumZones = 4;
    static constexpr std::size_t kOptionBlockSize = 8;
    using OptionBlock = std::array<unsigned char, kOptionBlockSize>;

    // The bytes the format carries without the editor giving them a meaning.
    enum eSettingByte
    {
        eSettingA, // set to 7 after every load
        eSettingB, // second-to-last byte
        eSettingC, // last byte before 0xF7
        eSettingD,
        eSettingE,
        kNumSettingBytes
    };

    // Continuous controls: 0-23, 63-69 and 78-85. Buttons: 24-62 and 70-77.
    static bool IsContinuousControl(int index);
    static bool IsButtonControl(int index);

    // Whether ParseSysEx accepts the message (from position 0): its size and its header.
    static bool IsTemplateMessage(const CSysExStream& stream);

    // Built with its defaults (SetDefaults).
    CTrivexQXTemplate();
    // The members, then a decode of other's message (Assign): an empty history.
    CTrivexQXTemplate(CTrivexQXTemplate& other);
    CTrivexQXTemplate& operator=(const CTrivexQXTemplate&) = delete;

    // --- IBulkEntry ---------------------------------------------------------------------------
    // Maker name + " - " + template name.
    wxString GetTitle() override;
    void SetName(const wxString& name) override;
    int GetSysExSize() override { return kSysExSize; }
    // A new template: default header, local data, zones and bytes, every control reset, and the
    // wheels as "PitchBnd" (Pitch Bend) and "ModWheel" (CC 1).
    void SetDefaults() override;
    CSysExHeader& GetHeader() override { return m_header; }

    // --- CEditorTemplate ------------------------------------------------------------------------
    bool GetZonesEnabled() override { return m_zonesEnabled; }
    void SetZonesEnabled(bool enabled) override { m_zonesEnabled = enabled; }
    // Zones 0-3; null for any other index.
    CKeyboardZone* GetKeyboardZone(int index) override;
    CTemplateLocalData& GetLocalData() override { return m_locals; }
    CTemplateGroupData* GetGroupData() override { return &m_locals.GetGroups().GetData(); }
    CSysExHeader& GetSysExHeader() override { return m_header; }
    int GetLastControlIndex() override { return kLastControlIndex; }
    bool HasControl(int index) override { return index < kTrivexQXNumControls; }
    // The base validation, then the repairs of the local data (each told to the user) and
    // setting byte A := 7.
    void ValidateControls() override;
    // A continuous or button control's state; from 86 on the imported states; else null.
    CBaseControlState* GetControlState(int index) override;
    // Exactly kSysExSize bytes from position 0 with a Trivex QX header; nothing after the header
    // is checked (ValidateControls enforces ranges afterwards). A byte with bit 7 set among the
    // data (a damaged message's 0xF0 or 0xF7) reads as 0.
    bool ParseSysEx(const CSysExStream& stream, std::size_t& position) override;
    CSysExStream BuildSysEx() override;
    void BuildSysExInto(CSysExStream& message) override;
    // The bits no field writes: the filler, the unused zone bytes and flag bits.
    unsigned char GetReservedBits(std::size_t position) const override;

    // The state of a continuous (button) index; null for any other index.
    virtual CBaseControlState* GetContinuousControlState(int index);
    virtual CBaseControlState* GetButtonState(int index);

    // --- The unit's own settings ----------------------------------------------------------------
    CTrivexQXLocals& GetLocals() { return m_locals; }
    // The four states without a control index, 0-3 (null otherwise).
    CBaseControlState* GetUnindexedState(int index);
    bool GetSecondFlag() const { return m_secondFlag; }
    void SetSecondFlag(bool on) { m_secondFlag = on; }
    int GetSettingByte(eSettingByte which) const { return m_settingBytes[which]; }
    void SetSettingByte(eSettingByte which, int value) { m_settingBytes[which] = value; }
    const OptionBlock& GetOptionBlock() const { return m_optionBlock; }
    void SetOptionBlock(const OptionBlock& block) { m_optionBlock = block; }

private:
    CBaseControlState& RecordState(int record);
    // SetDefaults but for the reset of the indexed states.
    void SetDefaultsOtherThanStates();
    // Everything after the header, from a message of the right size whose bytes between the
    // first and the last are all data bytes.
    void ParseFields(const CSysExStream& stream, std::size_t& position);

    CTrivexQXSysExHeader m_header;
    CTrivexQXLocals m_locals;
    bool m_zonesEnabled = false;
    bool m_secondFlag = false;
    std::array<int, kNumSettingBytes> m_settingBytes{};
    // 0-85 by control index, then the four without an index.
    std::array<CBaseControlState, kTrivexQXNumRecords> m_states;
    std::array<CTrivexQXKeyboardZone, kNumZones> m_zones;
    OptionBlock m_optionBlock{};
};
