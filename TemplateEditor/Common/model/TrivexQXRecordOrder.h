#pragma once

// The order of the 90 control records in a Trivex QX template message. Records 86-89 belong to
// the four states that the unit keeps without a control index.
const int kTrivexQXNumRecords = 90;
const int kTrivexQXNumControls = 86;
const int kTrivexQXNumUnindexedStates = kTrivexQXNumRecords - kTrivexQXNumControls;

// The control index that record holds (0-89); -1 for the records of the states without an index.
int TrivexQXRecordControlIndex(int record);
