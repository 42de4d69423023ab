/*
 * Turns a whole template into text and bytes that can be compared, so that a test can tell whether
 * a command changed anything. TakeSnapshot describes the indexed controls first and the unindexed
 * states after them, then adds the encoded message. SameTemplate goes through two snapshots in the
 * same order, states before bytes, so a difference shows as readable fields where it can and as a
 * byte offset only when every description agrees. The descriptions are plain strings, so later
 * edits to the template leave a snapshot's states as they were.
 */
#include "TemplateSnapshot.h"

#include <sstream>

#include "model/BaseControlState.h"
#include "model/SysExControlData.h"
#include "model/TrivexQXTemplate.h"

std::string DescribeState(const CBaseControlState& state)
{
    std::ostringstream out;
    // Values cast to int print as numbers; an unsigned char would go out as a raw character,
    // unreadable in a failure message.
    out << "name=" << state.GetName().ToStdString() << "\nlongName=" << state.GetLongName().ToStdString()
        << "\ntype=" << state.GetType() << "\nsnapshot=" << state.GetSnapshotValue()
        << "\nflagA=" << state.IsOptionFlagA() << "\nflagB=" << state.IsOptionFlagB()
        << "\nflagC=" << state.IsOptionFlagC() << "\nflagD=" << state.IsOptionFlagD()
        << "\nflagE=" << state.IsOptionFlagE() << "\nflagF=" << state.IsOptionFlagF()
        << "\nflagG=" << state.IsOptionFlagG() << "\nbyteH=" << int(state.GetOptionByteH())
        << "\nports=" << state.IsMIDIPort1Enabled() << state.IsMIDIPort2Enabled() << state.IsMIDIPortUSBEnabled()
        << state.IsMIDIPortUSB2Enabled() << state.IsMIDIPortUSB3Enabled()
        << "\nportGroup=" << state.GetMIDIPortGroup() << "\nchannelGroup=" << state.GetMIDIChanGroup()
        << "\ninverted=" << state.IsRangeInverted() << "\ncatchup=" << state.GetPotCatchup()
        << "\nlsb=" << int(state.GetMIDIControlLSBNum()) << "\nmsb=" << int(state.GetMIDIControlMSBNum())
        << "\nchannel=" << state.GetMIDIChannelOrMMCDeviceNum() << "\nmmc=" << state.GetMMCControlType()
        << "\noff=" << state.GetOffValue() << "\non=" << state.GetOnValue()
        << "\nautoOff=" << state.GetDrumAutoOffTime() << "\noffSync=" << state.GetDrumOffSync()
        << "\ndisplay=" << state.GetDisplayFormat() << "\naction=" << state.GetAction()
        << "\nstep=" << int(state.GetMultiStep()) << "\ncontinuous=" << state.IsContinuous() << "\nraw=";
    // The blank after each number keeps neighbours apart: without it 1, 12 and 11, 2 would both
    // print as 112.
    for (int i = 0; i < CBaseControlState::kNumRawBytes; ++i)
        out << int(state.GetRawByte(i)) << ' ';
    const CSysExControlData sysEx = state.GetSysExData();
    out << "\nsysEx=" << int(sysEx.GetFlag()) << ' ' << int(sysEx.GetLength()) << ' ' << int(sysEx.GetPosition())
        << ':';
    for (int i = 0; i < sysEx.GetDataSize(); ++i)
        out << ' ' << int(sysEx.GetDataByte(i));
    const CPluginData::Param& param = state.GetPluginParam();
    out << "\nparam=" << param.index << ' ' << param.name.ToStdString() << '/' << param.shortName.ToStdString()
        << '\n';
    return out.str();
}

TemplateSnapshot TakeSnapshot(CTrivexQXTemplate& templ)
{
    TemplateSnapshot snapshot;
    // The bound is inclusive, and each state is dereferenced unchecked, so every index up to the
    // last must have one.
    for (int index = 0; index <= CTrivexQXTemplate::kLastControlIndex; ++index)
        snapshot.states.push_back(DescribeState(*templ.GetControlState(index)));
    // The number of unindexed states is not asked for: the first null ends the list.
    for (int i = 0; templ.GetUnindexedState(i); ++i)
        snapshot.states.push_back(DescribeState(*templ.GetUnindexedState(i)));
    // Encoded last, so the descriptions above show the states as they were before the encoder ran.
    snapshot.message = templ.BuildSysEx();
    return snapshot;
}

::testing::AssertionResult SameTemplate(const TemplateSnapshot& expected, const TemplateSnapshot& actual)
{
    // Must come first, because the loop below indexes both lists by the expected size.
    if (expected.states.size() != actual.states.size())
        return ::testing::AssertionFailure() << "state counts differ";
    for (std::size_t i = 0; i < expected.states.size(); ++i)
    {
        if (expected.states[i] != actual.states[i])
            return ::testing::AssertionFailure() << "state " << i << " differs:\nexpected\n"
                                                 << expected.states[i] << "actual\n"
                                                 << actual.states[i];
    }
    const std::vector<unsigned char>& want = expected.message.GetBytes();
    const std::vector<unsigned char>& got = actual.message.GetBytes();
    if (want != got)
    {
        // Stops at the first unequal byte or at the end of the shorter message: 1 2 against 1 2 3
        // gives offset 2.
        std::size_t offset = 0;
        while (offset < want.size() && offset < got.size() && want[offset] == got[offset])
            ++offset;
        return ::testing::AssertionFailure() << "encoded messages differ from offset " << offset << " (sizes "
                                             << want.size() << ", " << got.size() << ")";
    }
    return ::testing::AssertionSuccess();
}
