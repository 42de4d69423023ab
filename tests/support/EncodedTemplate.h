#pragma once

#include <memory>

class CEditorTemplate;
class CTrivexQXTemplate;

// What the template's message says: a new template of this edition decoded from the message the
// template encodes itself into, as saving and opening it again, or sending it to the unit and
// receiving it back, would give. Null when the message does not decode.
std::unique_ptr<CTrivexQXTemplate> DecodeEncoded(CEditorTemplate& source);
