#pragma once

// The order of the 90 control records in a Trivex QX template message. Records 86-89 belong to
// the four states that the unit keeps without a control index.
const int kTrivexQXNumRecords = 90;
const int kTrivexQXNumControls = 86;
const int kTrivexQXNumUnindexedStates = kTrivexQXNumRecords - kTrivexQXNumControls;

// Records 0-85 in message order; records 86-89 follow with the states without an index.
inline constexpr int kTrivexQXRecordControls[kTrivexQXNumControls] = {
    8,  9,  10, 11, 12, 13, 14, 15,                                 // records 0-7: the encoders
    0,  1,  2,  3,  4,  5,  6,  7,                                  // 8-15
    16, 17, 18, 19, 20, 21, 22, 23,                                 // 16-23
    24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, // 24-39
    40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, // 40-55
    70, 71, 72, 73, 74, 75, 76, 77,                                 // 56-63: the drum buttons
    63, 62, 65, 64, 66, 68, 67, 69, 56, 57, 58, 59, 60, 61,         // 64-77
    78, 79, 80, 81, 82, 83, 84, 85,                                 // 78-85
};

// The control index that record holds (0-89); -1 for the records of the states without an index.
// Inline: the codec looks it up for every record it reads or writes.
inline int TrivexQXRecordControlIndex(int record)
{
    return record >= 0 && record < kTrivexQXNumControls ? kTrivexQXRecordControls[record] : -1;
}
