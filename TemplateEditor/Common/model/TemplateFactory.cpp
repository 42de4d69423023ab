/*
 * Turns a unit kind into a newly allocated template of the matching class.
 */
#include "model/TemplateFactory.h"

#include "model/BrixelTemplate.h"
#include "model/QRackTemplate.h"
#include "model/TrivexJVTemplate.h"
#include "model/TrivexQXTemplate.h"
#include "model/TrivexTemplate.h"

CEditorTemplate* CreateTemplateOfKind(eDeviceType kind)
{
    switch (kind)
    {
    case eDeviceTrivex:
        return new CTrivexTemplate;
    case eDeviceTrivexJV:
        return new CTrivexJVTemplate;
    case eDeviceTrivexQX:
        return new CTrivexQXTemplate;
    case eDeviceQRack:
        return new CQRackTemplate;
    case eDeviceBrixel:
        return new CBrixelTemplate;
    // Listed without a default label, so compilers can warn about a kind not handled here; a value
    // outside the enumerators also ends in null.
    case eDeviceInvalid:
        break;
    }
    return nullptr;
}
