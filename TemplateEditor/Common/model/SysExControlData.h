#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include <wx/string.h>

// The custom SysEx message of a SysEx control: a flag byte, the length (number of data bytes + 1),
// the one-based position of the value byte among the data bytes (0 = none), and N data bytes,
// where N is the device profile's GetMaxSysExDataLength. The value byte is stored as
// kValueByte (0x7F).
//
// N is at most kMaxDataSize (more than any unit's record holds), so that a record is a plain value
// that decoders and encoders copy without allocating.
//
// The length is kept as decoded even when it exceeds N + 1 (Validate reports that), so a loaded
// template saves as it was; every reader of the data bytes stops at N.
//
// Text form (the SysEx panel edits it): one token of three characters per data byte, "%2.2X "
// for a byte and "DV " for the value byte, so a formatted text ends with a blank.
class CSysExControlData
{
public:
    static const unsigned char kValueByte = 0x7F;
    static constexpr int kMaxDataSize = 32;

    // Flag 0, length 1, position 0 and N data bytes 0.
    CSysExControlData();

    unsigned char GetFlag() const { return m_flag; }
    void SetFlag(unsigned char flag) { m_flag = flag; }
    unsigned char GetLength() const { return m_length; }
    void SetLength(unsigned char length) { m_length = length; }
    unsigned char GetPosition() const { return m_position; }
    void SetPosition(unsigned char position) { m_position = position; }

    // N, the number of data bytes the record holds.
    int GetDataSize() const { return m_size; }
    // Data byte index (0-based); 0 for an index outside the N bytes, where writes are ignored.
    unsigned char GetDataByte(int index) const
    {
        return index >= 0 && index < m_size ? m_data[static_cast<std::size_t>(index)] : 0;
    }
    void SetDataByte(int index, unsigned char byte)
    {
        if (index >= 0 && index < m_size)
            m_data[static_cast<std::size_t>(index)] = byte;
    }
    // SetDataByte(i, bytes[i]) for i below count, in one copy.
    void SetDataBytes(const unsigned char* bytes, std::size_t count)
    {
        std::memcpy(m_data.data(), bytes, std::min(count, static_cast<std::size_t>(m_size)));
    }
    // All kMaxDataSize bytes: the N data bytes, then 0s (what GetDataByte answers past them).
    const unsigned char* GetDataBytes() const { return m_data.data(); }

    bool operator==(const CSysExControlData& other) const;
    bool operator!=(const CSysExControlData& other) const { return !(*this == other); }

    // Reads the text form into record (which callers default-construct: a failing parse leaves it
    // partly written) and finishes with Validate. message gets the status text.
    static bool Parse(const wxString& text, CSysExControlData& record, wxString& message);
    // The text form of the data bytes before the length.
    static wxString Format(const CSysExControlData& record);
    // Whether the unit can send the record; message gets "Messsage OK!" or the fault.
    static bool Validate(const CSysExControlData& record, wxString& message);

private:
    unsigned char m_flag = 0;
    unsigned char m_length = 1;
    unsigned char m_position = 0;
    int m_size = 0;
    std::array<unsigned char, kMaxDataSize> m_data{}; // the bytes from m_size on stay 0
};
