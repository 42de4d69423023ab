/*
 * Checks how an editor template fills, validates, names and copies its controls, using a fake host
 * in place of the application. Tests build a source template or a plugin description, hand it to
 * the template under test, then read back the control states, the imported list and the saved and
 * named flags. What the user would be told, and which phrases go to the frame, comes from the fake
 * host. That host is shared by the tests, so its recorded messages and frame calls are cleared
 * before each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/AbbreviationDictionary.h"
#include "model/PluginData.h"
#include "support/FakeModelHost.h"
#include "support/WxStringPrinter.h"
#include "support/TestTemplate.h"

namespace
{
class EditorTemplateControls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The host outlives a single test, so the abbreviations are loaded only while its
        // dictionary is still empty. Imports depend on them: without the dictionary "Master
        // Volume" would not become "MstrVol".
        CFakeModelHost& host = GetFakeHost();
        if (host.GetAbbreviator().GetSize() == 0)
            AddStandardAbbreviations(host.GetAbbreviator());
        host.ClearMessages();
        host.ClearFrameCalls();
    }

    // The state pointer is used without a null check, so the index must belong to an existing
    // control of the template.
    static void SetState(CTestTemplate& templ, int index, eMIDIControlType type, const wxString& name)
    {
        CBaseControlState* state = templ.GetControlState(index);
        state->SetControlType(type, false);
        state->SetName(name);
    }

    static const std::vector<CFakeModelHost::Message>& Messages() { return GetFakeHost().GetMessages(); }
};

// Compared as a whole with the message text, so the blank line between the two sentences counts.
const char* const kDroppedNotice =
    "This template contains controls which will not work with this hardware.\n\n"
    "These controls will not be loaded.";

// Parameter i gets the long name "Parameter i", the short name "Pi" and the index i, so a test can
// tell from a control's state which parameter landed on it.
CPluginData MakePlugin(int parameters)
{
    CPluginData plugin;
    plugin.fileName = "Synth/One";
    plugin.vendorName = "Vendor";
    for (int i = 0; i < parameters; ++i)
        plugin.params.push_back({wxString::Format("Parameter %d", i), wxString::Format("P%d", i), i});
    return plugin;
}

// Counts destructions in an integer owned by the test. The command holds a reference, so that
// integer has to outlive every command, including those a template still owns when it is
// destroyed.
class CountedCommand : public ICommand
{
public:
    explicit CountedCommand(int& destroyed) : m_destroyed(destroyed) {}
    ~CountedCommand() override { ++m_destroyed; }
    void Do() override {}
    void Undo() override {}
    bool Refresh(bool) override { return true; }
    wxString GetName() const override { return "Counted"; }

private:
    int& m_destroyed;
};
} // namespace

TEST_F(EditorTemplateControls, ValidationClampsSetsTheContinuousFlagAndTellsTheUser)
{
    CTestTemplate templ;
    // The bound is an index and not a count, hence the <=. Each control gets a snapshot of 50
    // inside its range of 10 to 100, so the first validation has nothing to clamp.
    for (int i = 0; i <= templ.GetLastControlIndex(); ++i)
    {
        CBaseControlState* state = templ.GetControlState(i);
        state->SetControlType(eMIDICC, false);
        state->SetOffValue(10, false);
        state->SetOnValue(100, false);
        state->SetSnapshotValue(50);
    }
    // With all values in range, validation shows no message and leaves the template saved, yet it
    // still sets the continuous flag.
    templ.ValidateControls();
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(templ.IsSaved());
    EXPECT_TRUE(templ.GetControlState(0)->IsContinuous()) << "control 0 of this edition is a pot";

    // 120 lies above the on value of 100, so validation pulls it down to 100. That one change is
    // enough to show the message and make the template unsaved.
    templ.GetControlState(2)->SetSnapshotValue(120);
    templ.ValidateControls();
    EXPECT_EQ(templ.GetControlState(2)->GetSnapshotValue(), 100);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "This template contained controls with settings outside their range.  These "
                                  "settings have been clamped inside the range of the control.");
    EXPECT_EQ(Messages()[0].style, wxOK);
    EXPECT_FALSE(templ.IsSaved());
}

TEST_F(EditorTemplateControls, ImportTakesSupportedStatesOnceWithShortenedNames)
{
    // Controls 0 and 4 are left untouched and so stay disabled. Of the four that are set, only 1
    // and 3 can be imported, which gives a count of 2.
    CTestTemplate source(6);
    SetState(source, 1, eMIDICC, "Master Volume");
    SetState(source, 2, eMIDINoteOff, "Off");       // not on this edition
    SetState(source, 3, eMIDINRPN, "Cutoff");
    SetState(source, 5, eMIDIBankSelect, "Bank");   // not on this edition

    CTestTemplate templ;
    templ.ImportControls(source);
    ASSERT_EQ(templ.GetImportedControlCount(), 2u);
    EXPECT_EQ(templ.GetImportedControl(0)->GetName(), "MstrVol");
    EXPECT_EQ(templ.GetImportedControl(0)->GetLongName(), "Master Volume");
    EXPECT_EQ(templ.GetImportedControl(0)->GetType(), eMIDICC);
    EXPECT_EQ(templ.GetImportedControl(1)->GetName(), "Cutoff");
    // An index just past the last imported state answers null instead of failing.
    EXPECT_EQ(templ.GetImportedControl(2), nullptr);
    ASSERT_EQ(Messages().size(), 1u) << "one notice for every dropped control";
    EXPECT_EQ(Messages()[0].text, kDroppedNotice);
    // The long and the short name are each offered as a phrase. "Cutoff" is not shortened, so both
    // names are equal and the same phrase arrives twice.
    EXPECT_EQ(GetFakeHost().CountFrameCalls("AddAutoCompletePhrase Master Volume"), 1);
    EXPECT_EQ(GetFakeHost().CountFrameCalls("AddAutoCompletePhrase MstrVol"), 1);
    EXPECT_EQ(GetFakeHost().CountFrameCalls("AddAutoCompletePhrase Cutoff"), 2);

    templ.ImportControls(source);
    EXPECT_EQ(templ.GetImportedControlCount(), 2u) << "states already imported are not added again";
    // Imported states are numbered on from the template's own controls: last index + 1 is imported
    // state 0, and last index + 2 is imported state 1.
    EXPECT_EQ(templ.GetControlState(templ.GetLastControlIndex() + 2), templ.GetImportedControl(1));
}

TEST_F(EditorTemplateControls, ImportOfDisabledStatesAddsAndShowsNothing)
{
    CTestTemplate source(6);
    CTestTemplate templ;
    // Disabled states are skipped silently; they do not count as controls the hardware cannot
    // handle, so no notice appears.
    templ.ImportControls(source);
    EXPECT_EQ(templ.GetImportedControlCount(), 0u);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(EditorTemplateControls, ConversionPlacesImportedStatesOnControlsThatAcceptThem)
{
    CTestTemplate source(3);
    source.GetLocalData().SetName("Old Unit");
    source.GetLocalData().SetMfrName("Maker");
    SetState(source, 0, eMIDICC, "A");
    SetState(source, 1, eMIDIProgramChange, "B"); // a pot of this edition does not send it
    SetState(source, 2, eMIDINRPN, "C");

    // A goes to control 0. Control 1 refuses B and takes C instead, so a refused state leaves no
    // gap, and control 2 stays disabled because nothing is left to place.
    CTestTemplate templ(30);
    EXPECT_TRUE(templ.ConvertFrom(source));
    EXPECT_EQ(templ.GetLocalData().GetName(), "Old Unit");
    EXPECT_EQ(templ.GetLocalData().GetMfrName(), "Maker");
    // B counts as imported although no control took it; it can be found only in the imported list.
    EXPECT_EQ(templ.GetImportedControlCount(), 3u);
    EXPECT_EQ(templ.GetControlState(0)->GetName(), "A");
    EXPECT_EQ(templ.GetControlState(0)->GetType(), eMIDICC);
    EXPECT_EQ(templ.GetControlState(1)->GetName(), "C");
    EXPECT_EQ(templ.GetControlState(1)->GetType(), eMIDINRPN);
    EXPECT_EQ(templ.GetControlState(2)->GetType(), eMIDIDisabled);
    EXPECT_TRUE(templ.ContainsControlState(*templ.GetImportedControl(0)));
    EXPECT_FALSE(templ.ContainsControlState(*templ.GetImportedControl(1)));
}

TEST_F(EditorTemplateControls, AppendingCopiesEveryImportedState)
{
    CTestTemplate source(3);
    SetState(source, 0, eMIDICC, "A");
    CTestTemplate other;
    other.ImportControls(source);
    CTestTemplate templ;
    templ.AppendImportedControls(other);
    templ.AppendImportedControls(other);
    ASSERT_EQ(templ.GetImportedControlCount(), 2u) << "no equality test";
    // The pointers differ because appending makes copies, so each template has its own state
    // objects, while the contents still compare equal.
    EXPECT_NE(templ.GetImportedControl(0), other.GetImportedControl(0));
    EXPECT_EQ(*templ.GetImportedControl(1), *other.GetImportedControl(0));
}

TEST_F(EditorTemplateControls, APluginMapsOneParameterPerControl)
{
    struct PluginCase
    {
        int parameters;
        int controls;
        const char* notice; // null: none
    };
    // Covers as many parameters as controls, fewer, and more. In the last case 100 - 86 = 14
    // parameters find no control, which is the number in the notice.
    const PluginCase cases[] = {
        {86, 86, nullptr},
        {40, 86, nullptr},
        {100, 86, "Too many parameters - 14 were not mapped out of a total of 100.\n\nYou can map the other "
                  "parameters by right-clicking on a control and choosing \"Imported Controls\".  The menu shows "
                  "all the parameters from the plugin - those which have been assigned to the template have a "
                  "check mark next to them."},
    };
    for (const PluginCase& c : cases)
    {
        // SetUp runs once for the whole table, so each case has to clear the messages left by the
        // one before.
        GetFakeHost().ClearMessages();
        CTestTemplate templ(c.controls);
        // Set to true so that the check at the end of the loop proves the import resets it.
        templ.SetNamed(true);
        templ.ImportPluginData(MakePlugin(c.parameters));
        const std::string name = std::to_string(c.parameters) + " parameters";

        // Parameters without a control are imported too: 100 states for 86 controls.
        EXPECT_EQ(templ.GetImportedControlCount(), static_cast<std::size_t>(c.parameters)) << name;
        if (c.notice)
        {
            ASSERT_EQ(Messages().size(), 1u) << name;
            EXPECT_EQ(Messages()[0].text, c.notice);
        }
        else
        {
            EXPECT_TRUE(Messages().empty()) << name;
        }
        // With 40 parameters on 86 controls, controls 0 to 39 carry their own number as the
        // parameter index and controls 40 to 85 keep -1, meaning no parameter.
        const int mapped = std::min(c.parameters, c.controls);
        for (int i = 0; i < c.controls; ++i)
        {
            const CBaseControlState* state = templ.GetControlState(i);
            EXPECT_EQ(state->GetPluginParam().index, i < mapped ? i : -1) << name << ", control " << i;
        }
        EXPECT_EQ(templ.GetControlState(0)->GetName(), "P0");
        EXPECT_EQ(templ.GetControlState(0)->GetType(), eMIDICC);
        EXPECT_EQ(templ.GetImportedControl(c.parameters - 1)->GetLongName(),
                  wxString::Format("Parameter %d", c.parameters - 1));
        EXPECT_EQ(templ.GetLocalData().GetName(), "Synth/One");
        EXPECT_EQ(templ.GetLocalData().GetMfrName(), "Vendor");
        EXPECT_FALSE(templ.IsSaved()) << name;
        EXPECT_FALSE(templ.IsNamed()) << name;
    }
}

TEST_F(EditorTemplateControls, PluginNamesReachTheTemplateAsSevenBitBytes)
{
    CPluginData plugin = MakePlugin(1);
    plugin.fileName = wxString::FromUTF8("Synth\xC3\xA9 \xC3\xB7\xC3\xB0"); // U+00E9, U+00F7, U+00F0
    // A hex escape runs on for as long as hex digits follow. The V ends this one; a name starting
    // with a letter from A to F would be swallowed into the escape.
    plugin.vendorName = wxString::FromUTF8("\xC3\xB7Vendor");
    CTestTemplate templ;
    templ.ImportPluginData(plugin);
    for (const std::string& bytes : {templ.GetLocalData().GetNameBytes(), templ.GetLocalData().GetMfrNameBytes()})
    {
        // An empty string would pass the loop below without a single check.
        EXPECT_FALSE(bytes.empty());
        // Plain char may be signed, and then bytes from 0x80 up are negative and would pass the
        // comparison; the cast to unsigned char prevents that.
        for (char byte : bytes)
            EXPECT_LT(static_cast<unsigned char>(byte), 0x80) << bytes;
    }
}

TEST_F(EditorTemplateControls, TabWrapsAtBothEnds)
{
    CTestTemplate templ(4);
    // Four controls have the indices 0 to 3, so forward from 3 gives 0 and backward from 0 gives
    // 3.
    EXPECT_EQ(templ.GetNextControlIndex(3, true), 0);
    EXPECT_EQ(templ.GetNextControlIndex(1, true), 2);
    EXPECT_EQ(templ.GetNextControlIndex(0, false), 3);
    EXPECT_EQ(templ.GetNextControlIndex(2, false), 1);
}

TEST_F(EditorTemplateControls, DefaultFileNameIsTheTitleMadeSafe)
{
    CTestTemplate templ;
    // Slash, colon and both parentheses each become an underscore, while spaces and the dot stay,
    // and ".syx" is appended.
    templ.SetName("Bass/Lead: V1.2 (live)");
    templ.SetFileName("/home/me/chosen.syx");
    EXPECT_EQ(templ.GetFileName(), "Bass_Lead_ V1.2 _live_.syx") << "the user did not choose the name";
    // The path set earlier was kept though not used; once the template counts as named, the same
    // path is returned.
    templ.SetNamed(true);
    EXPECT_EQ(templ.GetFileName(), "/home/me/chosen.syx");
    // An empty path falls back to the title even while the template is named.
    templ.SetFileName("");
    EXPECT_EQ(templ.GetFileName(), "Bass_Lead_ V1.2 _live_.syx");
}

TEST_F(EditorTemplateControls, TemplateNumberAndBulkFlagGoToTheHeader)
{
    CTestTemplate templ;
    templ.SetTemplateNumber(17);
    templ.SetBulkFlag(true);
    EXPECT_EQ(templ.GetSysExHeader().GetByte(12), 17);
    EXPECT_EQ(templ.GetSysExHeader().GetByte(7), 1);
    templ.SetBulkFlag(false);
    EXPECT_EQ(templ.GetSysExHeader().GetByte(7), 0);
}

TEST_F(EditorTemplateControls, AssignCopiesThroughACompleteMessageAndEmptiesTheHistory)
{
    CTestTemplate other;
    other.GetLocalData().SetKeyboardMIDIChannel(5);
    other.GetControlState(1)->SetControlType(eMIDINRPN, false);
    other.GetControlState(1)->SetMIDIControlLSBNum(33);

    // Declared before the template: the template's destructor deletes the last command, which
    // still counts.
    int destroyed = 0;
    CTestTemplate templ;
    templ.SubmitCommand(std::make_unique<CountedCommand>(destroyed));
    templ.SubmitCommand(std::make_unique<CountedCommand>(destroyed));
    // Named and saved are both set, so finding them false afterwards shows that Assign cleared
    // them.
    templ.SetNamed(true);
    templ.MarkSaved(true);

    CFakeModelHost& host = GetFakeHost();
    // Switched on beforehand so the test can see both that the other template writes with the mode
    // off and that Assign puts the mode back.
    host.SetBulkStreamMode(true);
    templ.Assign(other);
    EXPECT_FALSE(other.WasBuiltInBulkStreamMode()) << "the other template writes a complete message";
    EXPECT_TRUE(host.IsBulkStreamMode()) << "the mode is restored";
    // SetUp does not reset this mode, so it must be switched off here, before the messages are
    // compared and before another test uses the host.
    host.SetBulkStreamMode(false);

    EXPECT_EQ(templ.ToSysEx(), other.ToSysEx());
    EXPECT_EQ(templ.GetRawBytes(), other.ToSysEx());
    EXPECT_EQ(templ.GetControlState(1)->GetMIDIControlLSBNum(), 33);
    EXPECT_EQ(destroyed, 2) << "the history's commands are deleted, not leaked";
    EXPECT_EQ(templ.GetHistorySize(), 0u);
    EXPECT_EQ(templ.GetHistoryIndex(), -1);
    EXPECT_FALSE(templ.IsSaved());
    EXPECT_FALSE(templ.IsNamed());

    // A non-empty history makes the self-assignment visible: a real assignment would empty it, as
    // shown above.
    templ.SubmitCommand(std::make_unique<CountedCommand>(destroyed));
    templ.Assign(templ);
    EXPECT_EQ(templ.GetHistorySize(), 1u) << "assigning a template to itself changes nothing";
}
