#pragma once

#include <array>
#include <cstddef>

#include "model/DeviceType.h"
#include "model/OSVersion.h"
#include "model/SysExSerializable.h"

// The 13 bytes that open a template message of the Trivex, Trivex QX, Q-Rack and Brixel kinds,
// held as they stand in the message:
//   0      0xF0, start of SysEx
//   1-3    manufacturer id 0x00 0x20 0x29
//   4      product family (0x02; 0x01 on the Q-Rack)
//   5      template kind, see GetDeviceType
//   6      device id 0x7F
//   7      bulk flag: 0 a single template (a file or a send), 1 an entry of a bulk dump
//   8      reserved
//   9-10   firmware version of the unit that made the template, packed (COSVersion)
//   11     reserved
//   12     template number (memory slot)
class CSysExHeader : public ISysExSerializable
{
public:
    static constexpr std::size_t kSize = 13;

    // The default bytes, with kind as byte 5.
    explicit CSysExHeader(unsigned char kind);
    ~CSysExHeader() override = default;

    // Copies 13 bytes from the position and advances it past them, then answers IsValid. With
    // fewer than 13 bytes left, false, and header and position stay as they were.
    bool FromSysEx(const CSysExStream& stream, std::size_t& position) override;
    CSysExStream ToSysEx() override;
    // Manufacturer id, family 0x02, kind 0 or 3, device id 0x7F; byte 0 is not examined.
    virtual bool IsValid() const;

    bool HasManufacturerID() const;
    eDeviceType GetDeviceType() const;
    int GetTemplateNumber() const { return m_bytes[kTemplateNumber]; }
    void SetTemplateNumber(int number) { m_bytes[kTemplateNumber] = static_cast<unsigned char>(number); }
    void SetBulkFlag(bool bulkEntry) { m_bytes[kBulkFlag] = bulkEntry ? 1 : 0; }
    COSVersion GetOSVersion() const { return COSVersion(m_bytes[kOSVersion], m_bytes[kOSVersion + 1]); }

    unsigned char GetByte(std::size_t index) const { return m_bytes.at(index); }

protected:
    static constexpr std::size_t kFamily = 4;
    static constexpr std::size_t kKind = 5;
    static constexpr std::size_t kDeviceID = 6;
    static constexpr std::size_t kBulkFlag = 7;
    static constexpr std::size_t kOSVersion = 9;
    static constexpr std::size_t kTemplateNumber = 12;

    std::array<unsigned char, kSize> m_bytes;
};
