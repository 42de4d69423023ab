#include "model/SysExHeader.h"

CSysExHeader::CSysExHeader(unsigned char kind)
    : m_bytes{0xF0, 0x00, 0x20, 0x29, 0x02, kind, 0x7F, 0x00, 0x00, 0x11, 0x02, 0x00, 0x01}
{
}

bool CSysExHeader::FromSysEx(const CSysExStream& stream, std::size_t& position)
{
    if (position > stream.size() || stream.size() - position < kSize)
        return false;
    for (std::size_t i = 0; i < kSize; ++i)
        m_bytes[i] = stream[position + i];
    position += kSize;
    return IsValid();
}

CSysExStream CSysExHeader::ToSysEx()
{
    CSysExStream stream;
    for (unsigned char byte : m_bytes)
        stream.PushByte(byte);
    return stream;
}

bool CSysExHeader::IsValid() const
{
    return HasManufacturerID() && m_bytes[kFamily] == 0x02 && (m_bytes[kKind] == 0 || m_bytes[kKind] == 3) &&
           m_bytes[kDeviceID] == 0x7F;
}

bool CSysExHeader::HasManufacturerID() const
{
    return m_bytes[1] == 0x00 && m_bytes[2] == 0x20 && m_bytes[3] == 0x29;
}

eDeviceType CSysExHeader::GetDeviceType() const
{
    switch (m_bytes[kKind])
    {
    case 0:
        return m_bytes[kFamily] == 1 ? eDeviceQRack : eDeviceTrivex;
    case 3:
        return eDeviceTrivexQX;
    case 4:
        return eDeviceTrivexJV;
    case 5:
        return eDeviceBrixel;
    default:
        return eDeviceInvalid;
    }
}
