/*
 * Sets a template's global defaults and converts its two names between text and fixed byte arrays.
 * Setters pass through StoreName, which cuts and NUL-fills; the getters share StoredBytes, which
 * finds the end, and the text getters then decode and trim. The constructor runs the defaults, so
 * a new object already has valid names.
 */
#include "model/TemplateLocalData.h"

#include <algorithm>
#include <cstring>

#include "model/UnitText.h"

namespace
{
// Copies at most size - 1 characters of the text into a NUL-filled field of size bytes.
void StoreName(char* field, std::size_t size, const wxString& text)
{
    const std::string bytes = TextToUnitBytes(text);
    // Clearing first keeps the tail of a longer old name from surviving. Copying at most size - 1
    // bytes keeps a final NUL: 40 bytes for the 36-byte name store 35, and the last byte stays 0.
    std::memset(field, 0, size);
    std::memcpy(field, bytes.data(), std::min(bytes.size(), size - 1));
}

std::string StoredBytes(const char* field, std::size_t size)
{
    // The search is bounded by the field, so one without a NUL yields all its bytes instead of
    // reading on.
    const void* nul = std::memchr(field, 0, size);
    const std::size_t length = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - field) : size;
    return std::string(field, length);
}

wxString StoredName(const char* field, std::size_t size)
{
    const std::string bytes = StoredBytes(field, size);
    wxString name = UnitBytesToText(bytes.data(), bytes.size());
    name.Trim(true);
    return name;
}
} // namespace

CTemplateLocalData::CTemplateLocalData()
{
    // A derived class's override cannot run from here; its own constructor has to apply its
    // defaults.
    CTemplateLocalData::SetDefaults();
}

// The plain members have no initialisers of their own, so a field added to the class needs its
// value here.
void CTemplateLocalData::SetDefaults()
{
    m_reserved1 = 0;
    m_keyboardMIDIChannel = 0;
    m_reserved2 = 0;
    m_reserved3 = 0;
    m_velocityCurve = 2;
    m_octave = 4;
    m_reserved4 = 0;
    m_reserved5 = 0;
    m_midiPort1 = true;
    m_midiPort2 = true;
    m_usbPort = true;
    m_aftertouch = true;
    m_potPickup = false;
    m_autoSnapshot = false;
    m_synthTemplate = false;
    m_overrideMIDIChannel = 0;
    m_padXType = 0;
    m_padYType = 0;
    SetName("Untitled");
    SetMfrName("Unknown");
    m_numGroupPages = 1;
    m_groupPageNumber = 1;
    m_unitFlag = 0;
    m_synthByControl = 0;
    m_synthByMIDI = false;
    m_hybrid = false;
    m_transpose = 0;
}

wxString CTemplateLocalData::GetName() const { return StoredName(m_name, kNameSize); }
wxString CTemplateLocalData::GetMfrName() const { return StoredName(m_mfrName, kMfrNameSize); }
void CTemplateLocalData::SetName(const wxString& name) { StoreName(m_name, kNameSize, name); }
void CTemplateLocalData::SetMfrName(const wxString& name) { StoreName(m_mfrName, kMfrNameSize, name); }
std::string CTemplateLocalData::GetNameBytes() const { return StoredBytes(m_name, kNameSize); }
std::string CTemplateLocalData::GetMfrNameBytes() const { return StoredBytes(m_mfrName, kMfrNameSize); }
