#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "model/SysExStream.h"

class CBaseControlState;

// The order in which a unit's message holds its control records, as data: runs of consecutive
// control indices (counting down when first > last), each of one record form. Indices beyond the
// unit's last control stand for the states that only the message carries.
struct RecordRun
{
    bool continuous;
    int first;
    int last;
};

struct RecordSlot
{
    bool continuous;
    int index;
};

const bool kContinuousRecord = true;
const bool kButtonRecord = false;

std::vector<RecordSlot> ExpandRecordOrder(const RecordRun* runs, std::size_t count);

template <std::size_t N>
std::vector<RecordSlot> ExpandRecordOrder(const RecordRun (&runs)[N])
{
    return ExpandRecordOrder(runs, N);
}

// A unit's record codec: ReadTrivexControl, ReadQRackControl, ...
using ControlRecordReader = bool (*)(bool continuous, CBaseControlState& state, const CSysExStream& stream,
                                     std::size_t& position);
using ControlRecordWriter = CSysExStream (*)(bool continuous, const CBaseControlState& state);
// The state a record of the order belongs to.
using RecordStateLookup = std::function<CBaseControlState&(int index)>;

// Reads the records of the order one after another from the position; false at the first record
// whose bytes are not all there.
bool ReadControlRecords(const std::vector<RecordSlot>& order, ControlRecordReader read, const RecordStateLookup& state,
                        const CSysExStream& stream, std::size_t& position);
void WriteControlRecords(const std::vector<RecordSlot>& order, ControlRecordWriter write,
                         const RecordStateLookup& state, CSysExStream& stream);
