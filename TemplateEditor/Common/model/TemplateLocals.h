#pragma once

#include "model/SysExSerializable.h"
#include "model/TemplateLocalData.h"

// The local data of a unit's template together with its SysEx form; each unit's local data
// (CTrivexQXLocals) derives from it and reads and writes its own block.
class CTemplateLocals : public CTemplateLocalData, public ISysExSerializable
{
public:
    bool FromSysEx(const CSysExStream& stream, std::size_t& position) override = 0;
    CSysExStream ToSysEx() override = 0;
};
