/*
 * Lets code that handles dumps name, number, reset and measure an entry without knowing its
 * template type.
 */
#pragma once

#include <wx/string.h>

#include "model/SysExSerializable.h"

// A forward declaration is enough, as the header is only returned by reference.
class CSysExHeader;

// One entry of a bulk dump; every template is one.
class IBulkEntry : public ISysExSerializable
{
public:
    virtual wxString GetTitle() = 0;
    virtual void SetName(const wxString& name) = 0;
    virtual void SetTemplateNumber(int number) = 0;
    virtual void SetBulkFlag(bool bulk) = 0;
    virtual wxString GetFileName() = 0;
    virtual void SetFileName(const wxString& fileName) = 0;
    virtual int GetSysExSize() = 0;
    virtual void SetDefaults() = 0;
    virtual CSysExHeader& GetHeader() = 0;
};
