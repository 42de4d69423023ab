/*
 * Unpacks a firmware version from two bytes, formats it, and orders versions by major, then minor,
 * then build.
 */
#include "model/OSVersion.h"

#include <tuple>

// Major is the upper five bits (0 to 31), minor the lower three (0 to 7): 0x2B gives major 5 and
// minor 3.
COSVersion::COSVersion(unsigned char packedMajorMinor, unsigned char packedBuild)
    : m_major((packedMajorMinor >> 3) & 0x1F), m_minor(packedMajorMinor & 7), m_build(packedBuild & 0xFF)
{
}

wxString COSVersion::GetString() const
{
    // The build is padded to two digits: 1, 2 and 5 give "1.2.05".
    return wxString::Format("%d.%d.%2.2d", m_major, m_minor, m_build);
}

namespace
{
// Tuples compare from the first element on, so 1.3.0 is above 1.2.99.
std::tuple<int, int, int> Key(const COSVersion& v)
{
    return {v.GetMajor(), v.GetMinor(), v.GetBuild()};
}
} // namespace

bool COSVersion::operator<(const COSVersion& other) const { return Key(*this) < Key(other); }
bool COSVersion::operator>(const COSVersion& other) const { return Key(*this) > Key(other); }
bool COSVersion::operator<=(const COSVersion& other) const { return Key(*this) <= Key(other); }
bool COSVersion::operator>=(const COSVersion& other) const { return Key(*this) >= Key(other); }
bool COSVersion::operator==(const COSVersion& other) const { return Key(*this) == Key(other); }
bool COSVersion::operator!=(const COSVersion& other) const { return Key(*this) != Key(other); }
