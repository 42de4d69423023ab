#pragma once

#include <array>

#include "model/TemplateLocals.h"
#include "model/TrivexQXGroups.h"

// The local data of a Trivex QX template: the settings every unit shares plus the bytes of the
// unit's 96-byte local data block, which it reads and writes:
//   0-34   template name: its stored characters, then blanks (read as the 35 bytes stand)
//   35-47  maker name, the same rule
//   48     reserved byte 1
//   49-51  unit bytes 1-3; reading sets the unit flag when the third is not 0
//   52     number of group pages, written as 0 unless above 1
//   53     group page number, written as 0 unless there is more than one group page
//   54     unit byte 4
//   55     control record count (90)
//   56     control record size (41)
//   57     unit byte 5
//   58-67  unit block 1
//   68-83  row select default data
//   84     unit byte 6
//   85     unit byte 7
//   86-89  group record (CTrivexQXGroups)
//   90-91  reserved bytes 2 and 3
//   92     velocity curve
//   93     octave
//   94     key flags: bit 0 pot pick-up, bit 1 auto snapshot, bit 2 set when aftertouch is off
//   95     unit byte 8
// The keyboard channel and ports, synth settings, override channel, hybrid and transpose are not
// in the block and keep their values when a block is read.
class CTrivexQXLocals : public CTemplateLocals
{
public:
    static constexpr std::size_t kSize = 96;
    static constexpr int kNameLength = 35;
    static constexpr int kMfrNameLength = 13;
    static constexpr unsigned char kControlRecordCount = 90; // "Z"
    static constexpr unsigned char kControlRecordSize = 41;  // ")"
    static constexpr std::size_t kUnitBlock1Size = 10;
    static constexpr std::size_t kRowSelectSize = 16;
    using RowSelectData = std::array<unsigned char, kRowSelectSize>;
    static const RowSelectData kDefaultRowSelectData;

    // Constructed with its defaults.
    CTrivexQXLocals();

    // The fields of the unit's block, then the shared defaults.
    void SetDefaults() override;

    // False (nothing read, position unchanged) only when fewer than 96 bytes are left.
    bool FromSysEx(const CSysExStream& stream, std::size_t& position) override;
    CSysExStream ToSysEx() override;
    void AppendSysEx(CSysExStream& message) override;

    // index 1-8 of the unit bytes; any other index reads 0 and is not written.
    unsigned char GetUnitByte(int index) const;
    void SetUnitByte(int index, unsigned char value);
    unsigned char GetControlRecordCount() const { return m_controlRecordCount; }
    void SetControlRecordCount(unsigned char count) { m_controlRecordCount = count; }
    unsigned char GetControlRecordSize() const { return m_controlRecordSize; }
    void SetControlRecordSize(unsigned char size) { m_controlRecordSize = size; }
    const std::array<unsigned char, kUnitBlock1Size>& GetUnitBlock1() const { return m_unitBlock1; }
    const RowSelectData& GetRowSelectData() const { return m_rowSelectData; }
    void SetRowSelectData(const RowSelectData& data) { m_rowSelectData = data; }

    CTrivexQXGroups& GetGroups() { return m_groups; }
    const CTrivexQXGroups& GetGroups() const { return m_groups; }

private:
    static constexpr int kNumUnitBytes = 8;

    std::array<unsigned char, kNumUnitBytes> m_unitBytes; // unit bytes 1-8
    unsigned char m_controlRecordCount;
    unsigned char m_controlRecordSize;
    std::array<unsigned char, kUnitBlock1Size> m_unitBlock1;
    RowSelectData m_rowSelectData;
    CTrivexQXGroups m_groups;
};
