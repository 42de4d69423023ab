#pragma once

#include <cstddef>
#include <vector>

#include "model/BaseControlState.h"
#include "model/EditorTemplate.h"
#include "model/RecordOrder.h"

// The shape that the templates of the other units (the Trivex, the Trivex JV, the Q-Rack and the
// Brixel) share: a fixed set of control states, continuous controls and buttons by index, and
// further states that only the message carries, all read and written in the unit's record order
// by the unit's record codec. This editor only reads such templates, to convert them into its
// own (LoadTemplateSysEx), and writes them only to learn which loaded bits it does not reproduce.
//
// A unit's class gives its shape to the constructor and supplies its header, local data and
// message layout (ParseSysEx, BuildSysEx), calling ReadRecords and WriteRecords at the place of
// its records; SetDefaults calls ResetStates and MarkNewTemplate.
class COtherUnitTemplate : public CEditorTemplate
{
public:
    struct Shape
    {
        int controlCount;          // indices 0 to controlCount - 1
        int furtherStateCount;     // states without an index, after the controls
        bool (*isContinuous)(int); // of an index below controlCount; the others are buttons
        const RecordRun* order;
        std::size_t orderRuns;
        ControlRecordReader read;
        ControlRecordWriter write;
    };

    COtherUnitTemplate(const COtherUnitTemplate&) = delete;
    COtherUnitTemplate& operator=(const COtherUnitTemplate&) = delete;

    int GetLastControlIndex() override { return m_shape.controlCount - 1; }
    // The continuous or the button state of the index; null for any other index (imported states
    // have no index in these templates).
    CBaseControlState* GetControlState(int index) override;
    // The state of a continuous (button) control; null for any other index.
    virtual CBaseControlState* GetContinuousControlState(int index);
    virtual CBaseControlState* GetButtonState(int index);
    // The states that only the message carries, 0 to furtherStateCount - 1; null otherwise.
    CBaseControlState* GetFurtherState(int number);

    // The record order, one slot per record.
    const std::vector<RecordSlot>& GetRecordOrder() const { return m_order; }

protected:
    explicit COtherUnitTemplate(const Shape& shape);

    // Reads every record of the order from the position; false when the message ends inside one.
    bool ReadRecords(const CSysExStream& stream, std::size_t& position);
    void WriteRecords(CSysExStream& stream);
    // Resets every state, the further ones included.
    void ResetStates();
    // A template built from defaults (or, on the Trivex, just decoded): no file name, the new flag.
    void MarkNewTemplate();

private:
    bool IsControlIndex(int index) const { return index >= 0 && index < m_shape.controlCount; }

    Shape m_shape;
    std::vector<RecordSlot> m_order;
    std::vector<CBaseControlState> m_states; // by control index, then the further states
};
