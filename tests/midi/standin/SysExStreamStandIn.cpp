// Stand-in for the one CSysExStream operation the MIDI layer calls, compiled into the MIDI tests
// only while the model library does not implement CSysExStream yet (see tests/CMakeLists.txt).
#include "model/SysExStream.h"

CSysExStream::CSysExStream(const std::basic_string<unsigned char>& bytes)
{
    for (unsigned char byte : bytes)
    {
        if (byte == 0xF7)
            break;
        m_bytes.push_back((byte & 0x80) && byte != 0xF0 ? 0 : byte);
    }
    m_bytes.push_back(0xF7);
}
