/*
 * Encodes with ToSysEx and decodes into a fresh object, so whatever the message leaves out shows
 * defaults, not the source's values.
 */
#include "support/EncodedTemplate.h"

#include "model/SysExStream.h"
#include "model/TrivexQXTemplate.h"

std::unique_ptr<CTrivexQXTemplate> DecodeEncoded(CEditorTemplate& source)
{
    const CSysExStream message = source.ToSysEx();
    auto decoded = std::make_unique<CTrivexQXTemplate>();
    std::size_t position = 0;
    if (!decoded->FromSysEx(message, position))
        return nullptr;
    return decoded;
}
