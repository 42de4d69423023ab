#pragma once

// The enumerations of a control's settings. They are stored as plain integers: a decoded template
// can hold any value, and the names below are only the ones the editor knows.

enum eMIDIControlType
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

enum eMMCControl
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

enum eButtonAction
{
    eActionNormal = 0,
    eActionMomentary = 1,
    eActionToggle = 2,
    eActionStep = 3
};

// Where a control or zone takes its channel and ports from.
enum eMIDIGroup
{
    eGroupOwn = 0,
    eGroupCommon = 1,
    eGroupKeyboard = 2 // the program group on units without keys
};

// How a pot picks up a value that differs from its position; values above 1 are the strategies
// the pot panel offers.
enum eCatchupType
{
    eCatchupOff = 0,
    eCatchupOn = 1,
    eCatchupDefault = 2
};

enum eDisplayFormat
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
