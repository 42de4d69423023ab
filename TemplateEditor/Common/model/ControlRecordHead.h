#pragma once

#include <cstddef>

#include "model/SysExBlock.h"
#include "model/TypeCodeTable.h"

class CBaseControlState;

// How the display byte holds the display format.
enum eDisplayByteForm
{
    eDisplayFormatBits,   // bits 0-1 hold the format 0-3; any other format is written as 0
    eDisplayFlagPerFormat // bit 0 set for format 1, bit 1 for format 2; any other format is 0
};

// The fields that the control records of the Trivex, the Q-Rack and the Brixel share, and where
// each format keeps them. One reader and one writer walk a layout, so the formats differ only in
// their rows: the order of the bytes, the type codes and the display byte.
struct ControlRecordLayout
{
    std::size_t size;      // the whole record, head and the format's own tail
    std::size_t name;      // the 16-character name field
    std::size_t type;      // the type code
    std::size_t value1;    // off value; the MMC command in the MMC form
    std::size_t value2;    // on value; 0 in the Note On form
    std::size_t flags;     // flags byte 1, followed by flags byte 2
    std::size_t value3;    // MMC controls: the MMC command; others: the snapshot value
    std::size_t msb;       // MSB number
    std::size_t lsb;       // LSB number
    std::size_t channel;   // bits 0-3 the MIDI channel - 1, bits 4-6 option byte H
    std::size_t mmcDevice; // MMC device number; when it is the channel byte, that byte holds the
                           // device alone, else the channel byte holds option byte H alone
    std::size_t display;   // display format and option flag G
    TypeCodeTable typeCodes;
    eDisplayByteForm displayForm;
    // Values 1 and 2 take their MMC and Note On forms in every record, not only in button records.
    bool valueFormsInContinuous;
};

// Decodes the shared fields of one record (setters with no clamp), in the order that settles
// every field: name, type, values, flags (with the button action, set up to four times in a
// button record), display, numbers, channel or MMC device, MMC command or snapshot value.
void ReadControlRecordHead(const ControlRecordLayout& layout, bool continuous, const CSysExBlock& record,
                           CBaseControlState& state);

// Writes the shared fields of the state into the record, whose other bytes stay as they are.
void WriteControlRecordHead(const ControlRecordLayout& layout, bool continuous, const CBaseControlState& state,
                            CSysExBlock& record);
