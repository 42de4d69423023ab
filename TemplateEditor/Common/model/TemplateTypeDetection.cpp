#include "model/TemplateTypeDetection.h"

#include "model/SysExHeader.h"

namespace
{
// A Q-Rack template message carries the Trivex kind byte; its size tells it apart.
const std::size_t kQRackMessageSize = 8208;
} // namespace

eDeviceType DetectTemplateType(const CSysExStream& message)
{
    CSysExHeader header(0);
    std::size_t position = 0;
    header.FromSysEx(message, position); // the kind is read even from an invalid header
    if (!header.HasManufacturerID())
        return eDeviceInvalid;
    const eDeviceType type = header.GetDeviceType();
    if (type != eDeviceTrivex)
        return type;
    return message.size() == kQRackMessageSize ? eDeviceQRack : eDeviceTrivex;
}

wxString GetTemplateTypeName(const CSysExStream& message)
{
    switch (DetectTemplateType(message))
    {
    case eDeviceTrivex:
        return "Trivex";
    case eDeviceTrivexJV:
        return "Trivex JV";
    case eDeviceTrivexQX:
        return "Trivex QX";
    case eDeviceQRack:
        return "Q-Rack";
    case eDeviceBrixel:
        return "Brixel";
    case eDeviceInvalid:
        break;
    }
    return "Unknown";
}
