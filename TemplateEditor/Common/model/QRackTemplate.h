#pragma once

#include <array>

#include "model/OtherUnitTemplate.h"
#include "model/QRackAudioSettings.h"
#include "model/QRackFXSettings.h"
#include "model/QRackKeyboardZone.h"
#include "model/QRackLocals.h"
#include "model/SysExHeader.h"

// The template of the Q-Rack (149 controls, four keyboard zones, audio and FX settings) and its
// message of 8208 bytes, read only to be converted:
//   0     13    header (kind byte 0; told from the plain Trivex by the message's size)
//   13    40    local data block (CQRackLocals)
//   53    16    audio settings (CQRackAudioSettings)
//   69    64    FX 1 (CQRackFXSettings)
//   133   64    FX 2
//   197   1     spare settings byte
//   198   1     zones enabled (bit 0)
//   199   40    four zone records (CQRackKeyboardZone)
//   239   166   filler: written as 0, skipped when read
//   405   7800  150 control records of 52 bytes (QRackControlRecord.h) in the record order
//   8205  2     trailing bytes 1 and 2
//   8207  1     0xF7
// Continuous controls: 0-92; buttons: 93-148. The 150th record belongs to a state without an
// index.
class CQRackTemplate : public COtherUnitTemplate
{
public:
    static constexpr int kSysExSize = 8208;
    static constexpr int kNumZones = 4;
    static constexpr int kNumFX = 2;

    CQRackTemplate();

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
    // Exactly kSysExSize bytes from the position with a valid header (family 0x02); nothing else is
    // checked.
    bool ParseSysEx(const CSysExStream& stream, std::size_t& position) override;
    CSysExStream BuildSysEx() override;

    CQRackAudioSettings& GetAudioSettings() { return m_audio; }
    // FX 1 and FX 2 as 0 and 1 (null otherwise).
    CQRackFXSettings* GetFXSettings(int index);
    unsigned char GetSpareSettingsByte() const { return m_spareByte; }

    static bool IsContinuousIndex(int index) { return index >= 0 && index <= 92; }

private:
    CSysExHeader m_header;
    CQRackLocals m_locals;
    CQRackAudioSettings m_audio;
    std::array<CQRackFXSettings, kNumFX> m_fx;
    unsigned char m_trailing1 = 0;
    unsigned char m_trailing2 = 0;
    unsigned char m_spareByte = 0;
    bool m_zonesEnabled = false;
    std::array<CQRackKeyboardZone, kNumZones> m_zones;
};
