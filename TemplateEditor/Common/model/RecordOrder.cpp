/*
 * Expands the compact runs of a record order into one slot per record, then walks those slots to
 * read or write a message's records. The record function and the state lookup are passed in, so
 * the loops know nothing of a unit's format.
 */
#include "model/RecordOrder.h"

std::vector<RecordSlot> ExpandRecordOrder(const RecordRun* runs, std::size_t count)
{
    std::vector<RecordSlot> order;
    for (std::size_t r = 0; r < count; ++r)
    {
        const RecordRun& run = runs[r];
        const int step = run.first <= run.last ? 1 : -1;
        // The end test follows the push, so the last index is included in either direction: 5 to 3
        // gives 5, 4, 3, and 93 to 93 gives one slot.
        for (int index = run.first;; index += step)
        {
            order.push_back(RecordSlot{run.continuous, index});
            if (index == run.last)
                break;
        }
    }
    return order;
}

bool ReadControlRecords(const std::vector<RecordSlot>& order, ControlRecordReader read, const RecordStateLookup& state,
                        const CSysExStream& stream, std::size_t& position)
{
    // States filled before a failing record keep what was read.
    for (const RecordSlot& slot : order)
        if (!read(slot.continuous, state(slot.index), stream, position))
            return false;
    return true;
}

void WriteControlRecords(const std::vector<RecordSlot>& order, ControlRecordWriter write,
                         const RecordStateLookup& state, CSysExStream& stream)
{
    for (const RecordSlot& slot : order)
        stream.Append(write(slot.continuous, state(slot.index)));
}
