#pragma once

// A template's two channel and port groups, as the 14 bytes the unit stores:
//   0      keyboard group MIDI channel (1-16)
//   1-5    keyboard group port enables (MIDI Port 1, MIDI Port 2, USB Port, USB Port 2, USB Port 3)
//   6      common group MIDI channel (1-16)
//   7-11   common group port enables, same order
//   12     the keyboard group uses the common group's channel
//   13     the keyboard group uses the common group's ports
// The keyboard group is called the program group on units without keys. A control or zone whose
// channel or port group is eGroupCommon takes the common values, one whose group is
// eGroupKeyboard the keyboard group's effective values (the GetKeyboard... getters).
class CTemplateGroupData
{
public:
    static const int kSize = 14;

    // Channels 1, ports MIDI 1, MIDI 2 and USB on, not sharing the common group's settings.
    CTemplateGroupData();

    // Raw access for the formats; offsets outside the 14 bytes read 0 and are not written.
    unsigned char GetByte(int offset) const;
    void SetByte(int offset, unsigned char value);

    // The stored settings. port is an eMIDIPort.
    int GetKeyboardGroupChannel() const { return m_bytes[kKeyboardChannel]; }
    void SetKeyboardGroupChannel(int channel) { m_bytes[kKeyboardChannel] = static_cast<unsigned char>(channel); }
    bool IsKeyboardGroupPortEnabled(int port) const;
    void EnableKeyboardGroupPort(int port, bool enable);
    int GetCommonChannel() const { return m_bytes[kCommonChannel]; }
    void SetCommonChannel(int channel) { m_bytes[kCommonChannel] = static_cast<unsigned char>(channel); }
    bool IsCommonPortEnabled(int port) const;
    void EnableCommonPort(int port, bool enable);
    bool KeyboardUsesCommonChannel() const { return m_bytes[kUseCommonChannel] != 0; }
    void SetKeyboardUsesCommonChannel(bool use) { m_bytes[kUseCommonChannel] = use ? 1 : 0; }
    bool KeyboardUsesCommonPorts() const { return m_bytes[kUseCommonPorts] != 0; }
    void SetKeyboardUsesCommonPorts(bool use) { m_bytes[kUseCommonPorts] = use ? 1 : 0; }

    // The keyboard group's effective values: the common group's where it shares them.
    int GetKeyboardChannel() const;
    bool GetKeyboardMIDIPort1() const;
    bool GetKeyboardMIDIPort2() const;
    bool GetKeyboardUSBPort() const;
    bool GetKeyboardUSBPort2() const;
    bool GetKeyboardUSBPort3() const;

    bool operator==(const CTemplateGroupData& other) const;
    bool operator!=(const CTemplateGroupData& other) const { return !(*this == other); }

private:
    static const int kKeyboardChannel = 0;
    static const int kKeyboardPorts = 1;
    static const int kCommonChannel = 6;
    static const int kCommonPorts = 7;
    static const int kUseCommonChannel = 12;
    static const int kUseCommonPorts = 13;

    bool GetKeyboardPort(int port) const;

    unsigned char m_bytes[kSize];
};
