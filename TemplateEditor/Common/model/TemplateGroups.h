#pragma once

#include "model/SysExSerializable.h"
#include "model/TemplateGroupData.h"

// A template's groups together with their SysEx form; each unit derives its group codec
// (CTrivexQXGroups) and reads and writes the block its own way.
class CTemplateGroups : public ISysExSerializable
{
public:
    bool FromSysEx(const CSysExStream& stream, std::size_t& position) override = 0;
    CSysExStream ToSysEx() override = 0;

    CTemplateGroupData& GetData() { return m_data; }
    const CTemplateGroupData& GetData() const { return m_data; }
    void SetData(const CTemplateGroupData& data) { m_data = data; }

protected:
    CTemplateGroupData m_data;
};
