#pragma once

#include <array>

#include "model/OtherUnitTemplate.h"
#include "model/SysExHeader.h"
#include "model/TrivexKeyboardZone.h"
#include "model/TrivexLocals.h"

// The template of the plain Trivex (61 controls, four keyboard zones) and its message of 2832
// bytes, read only to be converted:
//   0     13    header (kind byte 0)
//   13    41    local data block (CTrivexLocals)
//   54    30    step size - 1 of the buttons 31 to 60
//   84    1     option byte
//   85    1     zones enabled (bit 0)
//   86    40    four zone records (CTrivexKeyboardZone)
//   126   1     layout marker: bit 0 set in the current layout
//   127   18    0x00
//   145   2684  61 control records of 44 bytes (TrivexControlRecord.h) in the record order
//   2829  2     trailing bytes 1 and 2
//   2831  1     0xF7
// Controls 0-30 are continuous, 31-60 buttons. A dump in the unit's older layout, without the pad
// types and button 31's step, is upgraded before it is read.
class CTrivexTemplate : public COtherUnitTemplate
{
public:
    static constexpr int kSysExSize = 2832;
    static constexpr int kNumZones = 4;

    CTrivexTemplate();

    // Maker name + " - " + template name.
    wxString GetTitle() override;
    void SetName(const wxString& name) override;
    int GetSysExSize() override { return kSysExSize; }
    void SetDefaults() override;
    CSysExHeader& GetHeader() override { return m_header; }

    bool GetZonesEnabled() override { return m_zonesEnabled; }
    void SetZonesEnabled(bool enabled) override { m_zonesEnabled = enabled; }
    // Zones 0-3; null for any other index.
    CKeyboardZone* GetKeyboardZone(int index) override;
    CTemplateLocalData& GetLocalData() override { return m_locals; }
    CTemplateGroupData* GetGroupData() override { return nullptr; }
    CSysExHeader& GetSysExHeader() override { return m_header; }
    // Exactly kSysExSize bytes from the position with a valid kind-0 header; nothing else is
    // checked. The header may hold the rejected bytes after a failure.
    bool ParseSysEx(const CSysExStream& stream, std::size_t& position) override;
    CSysExStream BuildSysEx() override;

    unsigned char GetOptionByte() const { return m_optionByte; }
    unsigned char GetTrailingByte(int number) const { return number == 1 ? m_trailing1 : m_trailing2; }

    // Continuous controls: 0-30.
    static bool IsContinuousIndex(int index) { return index >= 0 && index <= 30; }

private:
    // Moves a dump of the older layout into the current one; true when it did. The older layout
    // has no pad types (offsets 52, 53) and no step for button 31 (offset 54): its buttons' steps
    // start with button 32's at offset 52. Those three take their defaults.
    static bool UpgradeOlderLayout(CSysExStream& message, std::size_t start);

    CSysExHeader m_header;
    CTrivexLocals m_locals;
    unsigned char m_trailing1 = 0;
    unsigned char m_trailing2 = 0;
    unsigned char m_optionByte = 0;
    bool m_zonesEnabled = false;
    std::array<CTrivexKeyboardZone, kNumZones> m_zones;
};
