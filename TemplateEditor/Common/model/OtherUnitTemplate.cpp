/*
 * Keeps all states in one vector, the controls first by index and the further states behind them,
 * and hands them to the unit's record codec in the expanded record order. The lookups return
 * pointers into that vector, which is sized once in the constructor, so they stay valid as long as
 * the template lives.
 */
#include "model/OtherUnitTemplate.h"

COtherUnitTemplate::COtherUnitTemplate(const Shape& shape)
    : m_shape(shape), m_order(ExpandRecordOrder(shape.order, shape.orderRuns)),
      m_states(static_cast<std::size_t>(shape.controlCount + shape.furtherStateCount))
{
}

CBaseControlState* COtherUnitTemplate::GetControlState(int index)
{
    if (!IsControlIndex(index))
        return nullptr;
    // Goes through the two virtual getters, so a unit's override of either also takes effect here.
    return m_shape.isContinuous(index) ? GetContinuousControlState(index) : GetButtonState(index);
}

CBaseControlState* COtherUnitTemplate::GetContinuousControlState(int index)
{
    // The range check comes first because isContinuous may only be asked about indices below
    // controlCount.
    return IsControlIndex(index) && m_shape.isContinuous(index) ? &m_states[static_cast<std::size_t>(index)] : nullptr;
}

CBaseControlState* COtherUnitTemplate::GetButtonState(int index)
{
    return IsControlIndex(index) && !m_shape.isContinuous(index) ? &m_states[static_cast<std::size_t>(index)] : nullptr;
}

CBaseControlState* COtherUnitTemplate::GetFurtherState(int number)
{
    if (number < 0 || number >= m_shape.furtherStateCount)
        return nullptr;
    // With 20 controls, further state 3 is element 23.
    return &m_states[static_cast<std::size_t>(m_shape.controlCount + number)];
}

bool COtherUnitTemplate::ReadRecords(const CSysExStream& stream, std::size_t& position)
{
    // The lookup spans the whole vector, so an index of controlCount or more reaches a further
    // state, which GetControlState would refuse; at() throws for an index past the end.
    return ReadControlRecords(
        m_order, m_shape.read, [this](int index) -> CBaseControlState& { return m_states.at(static_cast<std::size_t>(index)); },
        stream, position);
}

void COtherUnitTemplate::WriteRecords(CSysExStream& stream)
{
    WriteControlRecords(
        m_order, m_shape.write,
        [this](int index) -> CBaseControlState& { return m_states.at(static_cast<std::size_t>(index)); }, stream);
}

void COtherUnitTemplate::ResetStates()
{
    for (CBaseControlState& state : m_states)
        state.Reset();
}

void COtherUnitTemplate::MarkNewTemplate()
{
    m_fileName.clear();
    m_bNew = true;
}
