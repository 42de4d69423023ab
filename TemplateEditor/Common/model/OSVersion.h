/*
 * Declares a small value type that keeps a version as three plain integers, so the packed form
 * matters only to the constructor.
 */
#pragma once

#include <wx/string.h>

// A firmware version (major, minor, build), carried in SysEx as two packed data bytes.
class COSVersion
{
public:
    // Gives 0.0.0, which is not above any version unpacked from bytes.
    COSVersion() = default;
    COSVersion(unsigned char packedMajorMinor, unsigned char packedBuild);

    wxString GetString() const;

    int GetMajor() const { return m_major; }
    int GetMinor() const { return m_minor; }
    int GetBuild() const { return m_build; }

    bool operator<(const COSVersion& other) const;
    bool operator>(const COSVersion& other) const;
    bool operator<=(const COSVersion& other) const;
    bool operator>=(const COSVersion& other) const;
    bool operator==(const COSVersion& other) const;
    bool operator!=(const COSVersion& other) const;

private:
    // Unpacked values stay within 31, 7 and 255.
    int m_major = 0;
    int m_minor = 0;
    int m_build = 0;
};
