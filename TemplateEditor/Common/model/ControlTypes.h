#pragma once

// The enumerations of a control's settings. They are stored as plain integers: a decoded template
// can hold any value, and the names below are only the ones the editor knows. Each has int as its
// underlying type, so that every decoded value is a valid value of the enumeration.

enum eMIDIControlType : int
{
    eMIDIDisabled = 0,
    eMIDICC = 1,
    eMIDINRPN = 2,
    eMIDIRPN = 3,
    eMIDISysEx = 4,
    eMIDIMMC = 5,
    eMIDINoteOn = 6,
    eMIDINoteOff = 7,
    eMIDIBankSelect = 8,
    eMIDIProgramChange = 9,
    eMIDIPitchBend = 10,
    eMIDIDrumNote = 11,
    eMIDIAftertouch = 12
};

enum eMMCControl : int
{
    eMMCStop = 1,
    eMMCPlay = 2,
    eMMCDefPlay = 3,
    eMMCForward = 4,
    eMMCRewind = 5,
    eMMCRecord = 6,
    eMMCRecordExit = 7,
    eMMCRecordPause = 8,
    eMMCPause = 9,
    eMMCEject = 10,
    eMMCChase = 11,
    eMMCErrReset = 12,
    eMMCReset = 13
};

enum eButtonAction : int
{
    eActionNormal = 0,
    eActionMomentary = 1,
    eActionToggle = 2,
    eActionStep = 3
};

// Where a control or zone takes its channel and ports from.
enum eMIDIGroup : int
{
    eGroupOwn = 0,
    eGroupCommon = 1,
    eGroupKeyboard = 2 // the program group on units without keys
};

// How a pot picks up a value that differs from its position; values above 1 are the strategies
// the pot panel offers.
enum eCatchupType : int
{
    eCatchupOff = 0,
    eCatchupOn = 1,
    eCatchupDefault = 2
};

enum eDisplayFormat : int
{
    eDisplay0To127 = 0,
    eDisplayMinus64To63 = 1,
    eDisplayMMC = 2,
    eDisplayOnStrokeOff = 3,
    eDisplayRelative1 = 6,
    eDisplayRelative2 = 7,
    eDisplay14Bit = 9,
    eDisplayAPot = 17
};

// The five ports a control, a zone or a group can send to, in the order the unit stores them.
enum eMIDIPort : int
{
    ePortMIDI1 = 0,
    ePortMIDI2 = 1,
    ePortUSB = 2,
    ePortUSB2 = 3,
    ePortUSB3 = 4
};

const int kNumMIDIPorts = 5;
