/*
 * Drives the MIDI device selection dialog through its real modal loop against a virtual MIDI
 * backend, then compares the dialog's result with the selected device indexes, the stored
 * preference names, the open connections and the message boxes. A typical test registers ports,
 * installs the backend, calls InitMIDI, optionally selects devices, builds the dialog and passes
 * its clicks to RunModal. The dialog takes its lists and preselection from the MIDI manager, so
 * the ports and any earlier selection must be in place before it is constructed. Backend,
 * preferences and recorded messages are global to the test program, so they are set up before each
 * test, and the backend and device names are reset after it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/xrc/xmlres.h>

#include "app/Preferences.h"
#include "midi/MIDIClient.h"
#include "midi/MIDIDeviceManager.h"
#include "midi/SysExListener.h"
#include "midi/VirtualMIDIBackend.h"
#include "transfers/SelectMIDIDevices.h"
#include "support/TestApp.h"
#include "support/TestLayouts.h"
#include "support/WxStringPrinter.h"

namespace
{

// Both texts are compared whole, so a change of wording or line breaks in the dialog must be
// repeated here.
const wxString kInputFailure = "Unable to set the input device.\n\n"
                               "Perhaps it has been removed since the program was launched,\n"
                               "or is already in use by another program.";
const wxString kOutputFailure = "Unable to set the output device.\n\n"
                                "Perhaps it has been removed since the program was launched,\n"
                                "or is already in use by another program.";
// What RunModal returns when the dialog was still open after the test's actions.
constexpr int kStillOpen = 99;

void LoadLayout()
{
    ASSERT_TRUE(LoadTestLayouts());
}

// Reads the device index attached to each row, in row order. Rows and indexes differ: with two
// sources ahead of it, the single destination sits in row 0 but yields 2.
std::vector<int> ClientData(const wxChoice& list)
{
    std::vector<int> indexes;
    // The client data is the index itself stored in a pointer, not an address, so it must not be
    // dereferenced. The step through intptr_t is needed because a pointer may be wider than int.
    for (unsigned i = 0; i < list.GetCount(); ++i)
        indexes.push_back(static_cast<int>(reinterpret_cast<std::intptr_t>(list.GetClientData(i))));
    return indexes;
}

std::vector<wxString> Items(const wxChoice& list)
{
    std::vector<wxString> items;
    for (unsigned i = 0; i < list.GetCount(); ++i)
        items.push_back(list.GetString(i));
    return items;
}

// Shows the dialog modally, runs whileOpen inside its event loop and returns the result the
// dialog ended with, or kStillOpen when it was still open afterwards.
int RunModal(CSelectMIDIDevices& dialog, const std::function<void()>& whileOpen)
{
    // Queued before ShowModal blocks, the lambda runs once the modal loop handles pending events.
    // The dialog can be captured by reference because it outlives the ShowModal call below.
    dialog.CallAfter([&dialog, whileOpen] {
        whileOpen();
        // An accepted OK or Cancel has already ended the modal state, and its result must not be
        // replaced by 99. Without this call, a dialog that refused to close would keep ShowModal
        // from returning and hang the test.
        if (dialog.IsModal())
            dialog.EndModal(kStillOpen);
    });
    return dialog.ShowModal();
}

// Sends the button's event straight to its handler, without the pointer. ProcessEvent is
// synchronous, so everything the click causes, message boxes included, is over when this returns
// and the next statement can check it.
void Click(CSelectMIDIDevices& dialog, int id)
{
    wxWindow* button = dialog.FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// Two sources and one destination on the virtual MIDI system:
// 0 "Trivex Vento QX: Port 1", 1 "Other Unit: In", 2 "Trivex Vento QX: Port 1".
class SelectMIDIDevices : public ::testing::Test
{
protected:
    // InitMIDI is left to the tests, so that one can add another port or make its own selection
    // first.
    void SetUp() override
    {
        LoadLayout();
        // Indexes follow the order of registration here, sources before destinations. The returned
        // strings name the ports to the backend, for making an open fail or delivering a message.
        unitSource = backend->AddSource("Trivex Vento QX", "Port 1");
        otherSource = backend->AddSource("Other Unit", "In");
        unitDestination = backend->AddDestination("Trivex Vento QX", "Port 1");
        SetMIDIBackend(backend);
        GetTestApp().ClearMessages();
        // These names match no port, so finding one afterwards proves that the dialog did not
        // store a name of that kind, or put the old one back.
        Preferences().inputDevice = "stored input";
        Preferences().outputDevice = "stored output";
    }
    void TearDown() override
    {
        // MIDI is shut down while its backend is still installed; only then is the backend taken
        // away.
        ShutdownMIDI();
        SetMIDIBackend(nullptr);
        Preferences().inputDevice.clear();
        Preferences().outputDevice.clear();
    }

    // gtest builds a new fixture object for each test, so ports, failure settings and connections
    // do not carry over.
    std::shared_ptr<CVirtualMIDIBackend> backend = std::make_shared<CVirtualMIDIBackend>();
    std::string unitSource, otherSource, unitDestination;
};

TEST_F(SelectMIDIDevices, ListsSourcesAndDestinationsWithTheirIndexes)
{
    ASSERT_TRUE(InitMIDI(false));
    CSelectMIDIDevices dialog(nullptr);
    ASSERT_NE(dialog.GetInputList(), nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Select MIDI devices");
    const wxChoice& inputs = *dialog.GetInputList();
    const wxChoice& outputs = *dialog.GetOutputList();
    EXPECT_EQ(Items(inputs), (std::vector<wxString>{"Trivex Vento QX: Port 1", "Other Unit: In"}));
    EXPECT_EQ(ClientData(inputs), (std::vector<int>{0, 1}));
    EXPECT_EQ(Items(outputs), (std::vector<wxString>{"Trivex Vento QX: Port 1"}));
    // Index 2, not 0: destinations are numbered on from the two sources.
    EXPECT_EQ(ClientData(outputs), (std::vector<int>{2}));
    EXPECT_TRUE(inputs.IsEnabled());
    EXPECT_TRUE(outputs.IsEnabled());
    // Nothing was selected in the manager, so nothing is preselected.
    EXPECT_EQ(inputs.GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(outputs.GetSelection(), wxNOT_FOUND);
}

TEST_F(SelectMIDIDevices, PreselectsTheCurrentDevices)
{
    ASSERT_TRUE(InitMIDI(false));
    ASSERT_TRUE(SelectMIDIInput(1));
    ASSERT_TRUE(SelectMIDIOutput(2));
    CSelectMIDIDevices dialog(nullptr);
    ASSERT_NE(dialog.GetInputList(), nullptr);
    EXPECT_EQ(dialog.GetInputList()->GetSelection(), 1);
    // The selection is a row: device index 2 is the first and only row of the output list.
    EXPECT_EQ(dialog.GetOutputList()->GetSelection(), 0);
}

TEST_F(SelectMIDIDevices, OKSelectsTheDevicesAndStoresTheirNames)
{
    ASSERT_TRUE(InitMIDI(false));
    ASSERT_TRUE(SelectMIDIInput(0));
    CSelectMIDIDevices dialog(nullptr);
    ASSERT_NE(dialog.GetInputList(), nullptr);
    const int result = RunModal(dialog, [&] {
        dialog.GetInputList()->SetSelection(1);
        dialog.GetOutputList()->SetSelection(0);
        Click(dialog, wxID_OK);
    });
    // The dialog ends with 0 for OK and -1 for Cancel, not with the wxID_OK and wxID_CANCEL
    // values.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(GetSelectedMIDIInput(), 1);
    EXPECT_EQ(GetSelectedMIDIOutput(), 2);
    EXPECT_EQ(Preferences().inputDevice, "Other Unit: In");
    EXPECT_EQ(Preferences().outputDevice, "Trivex Vento QX: Port 1");
    EXPECT_EQ(backend->GetOpenConnectionCount(), 2); // the new input replaced the old one
    EXPECT_TRUE(GetTestApp().GetMessages().empty());
}

TEST_F(SelectMIDIDevices, CancelChangesNothing)
{
    ASSERT_TRUE(InitMIDI(false));
    ASSERT_TRUE(SelectMIDIInput(0));
    CSelectMIDIDevices dialog(nullptr);
    ASSERT_NE(dialog.GetInputList(), nullptr);
    const int result = RunModal(dialog, [&] {
        dialog.GetInputList()->SetSelection(1);
        dialog.GetOutputList()->SetSelection(0);
        Click(dialog, wxID_CANCEL);
    });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(GetSelectedMIDIInput(), 0);
    EXPECT_EQ(GetSelectedMIDIOutput(), -1);
    EXPECT_EQ(Preferences().inputDevice, "stored input");
    EXPECT_EQ(Preferences().outputDevice, "stored output");
    // The one connection is the input opened before the dialog; picking rows without OK opens
    // nothing.
    EXPECT_EQ(backend->GetOpenConnectionCount(), 1);
}

TEST_F(SelectMIDIDevices, ADeviceThatCannotBeOpenedIsReportedAndKeepsTheDialogOpen)
{
    ASSERT_TRUE(InitMIDI(false));
    // Only opening fails; the port stays listed, so row 1 can still be picked.
    backend->SetOpenFails(otherSource, true);
    CSelectMIDIDevices dialog(nullptr);
    ASSERT_NE(dialog.GetInputList(), nullptr);
    const int result = RunModal(dialog, [&] {
        dialog.GetInputList()->SetSelection(1);
        dialog.GetOutputList()->SetSelection(0);
        Click(dialog, wxID_OK);
    });
    EXPECT_EQ(result, kStillOpen);
    ASSERT_EQ(GetTestApp().GetMessages().size(), 1u);
    EXPECT_EQ(GetTestApp().GetMessages()[0].text, kInputFailure);
    EXPECT_EQ(GetTestApp().GetMessages()[0].style, wxOK);
    // The failed input keeps its index but not its name; the output went through.
    EXPECT_EQ(GetSelectedMIDIInput(), 1);
    EXPECT_EQ(Preferences().inputDevice, "stored input");
    EXPECT_EQ(GetSelectedMIDIOutput(), 2);
    EXPECT_EQ(Preferences().outputDevice, "Trivex Vento QX: Port 1");
}

TEST_F(SelectMIDIDevices, BothFailuresAreReportedInOrder)
{
    ASSERT_TRUE(InitMIDI(false));
    backend->SetOpenFails(unitSource, true);
    backend->SetOpenFails(unitDestination, true);
    CSelectMIDIDevices dialog(nullptr);
    ASSERT_NE(dialog.GetInputList(), nullptr);
    const int result = RunModal(dialog, [&] {
        dialog.GetInputList()->SetSelection(0);
        dialog.GetOutputList()->SetSelection(0);
        Click(dialog, wxID_OK);
    });
    EXPECT_EQ(result, kStillOpen);
    // A failed input does not stop the output from being tried, so one OK gives two messages,
    // input first.
    ASSERT_EQ(GetTestApp().GetMessages().size(), 2u);
    EXPECT_EQ(GetTestApp().GetMessages()[0].text, kInputFailure);
    EXPECT_EQ(GetTestApp().GetMessages()[1].text, kOutputFailure);
    EXPECT_EQ(Preferences().inputDevice, "stored input");
    EXPECT_EQ(Preferences().outputDevice, "stored output");
}

// A failed pick leaves the devices in use open and selected: no device-lost notice follows the
// failure box (the ticks run on while it is open), Cancel keeps them, and the next dialog offers
// them again.
TEST_F(SelectMIDIDevices, AFailedPickThenCancelKeepsTheDevicesInUse)
{
    ASSERT_TRUE(InitMIDI(false));
    ASSERT_TRUE(SelectMIDIInput(0));
    ASSERT_TRUE(SelectMIDIOutput(2));
    backend->SetOpenFails(otherSource, true);
    GetTestApp().ResetDeviceLostNotice();
    // The hook runs when a message box would be shown, and so polls while the failure is being
    // reported. A false PollMIDI would be reported as a lost input; the later check for exactly
    // one message rules that out.
    GetTestApp().SetMessageHook([] {
        for (int tick = 0; tick < 201; ++tick) // about 4 s of the application's ticks
            if (!PollMIDI())
                GetTestApp().ReportInputDeviceLost();
    });
    {
        // The inner scope destroys this dialog before the checks, so the dialog built at the end
        // can learn the selection only from the manager.
        CSelectMIDIDevices dialog(nullptr);
        ASSERT_NE(dialog.GetInputList(), nullptr);
        const int result = RunModal(dialog, [&] {
            dialog.GetInputList()->SetSelection(1);
            // The output list is untouched and still has index 2 preselected, so this OK fails on
            // the input alone. The dialog stays open, which lets Cancel follow in the same loop.
            Click(dialog, wxID_OK);
            Click(dialog, wxID_CANCEL);
        });
        EXPECT_EQ(result, -1);
    }
    GetTestApp().SetMessageHook(nullptr);
    ASSERT_EQ(GetTestApp().GetMessages().size(), 1u);
    EXPECT_EQ(GetTestApp().GetMessages()[0].text, kInputFailure);
    EXPECT_EQ(GetSelectedMIDIInput(), 0);
    EXPECT_EQ(GetSelectedMIDIOutput(), 2);
    EXPECT_EQ(Preferences().inputDevice, "stored input");
    // Input 0 and output 2; the failed attempt on input 1 cost neither of them its connection.
    EXPECT_EQ(backend->GetOpenConnectionCount(), 2);

    // The unit is still heard.
    struct : ISysExListener
    {
        int count = 0;
        void SysExReceived(const CSysExStream&) override { ++count; }
        void SysExInterrupted() override {}
    } listener;
    ASSERT_TRUE(ListenForSysEx(&listener, nullptr));
    // F0 starts and F7 ends a system exclusive message, so these bytes are one complete message
    // and must be counted once.
    ASSERT_TRUE(backend->Deliver(unitSource, {{0xF0, 0x01, 0xF7}}));
    PollMIDI();
    EXPECT_EQ(listener.count, 1);

    CSelectMIDIDevices next(nullptr);
    ASSERT_NE(next.GetInputList(), nullptr);
    EXPECT_EQ(next.GetInputList()->GetSelection(), 0);
}

// An OK that selected the input but failed on the output, then Cancel: the input goes back too.
TEST_F(SelectMIDIDevices, CancelAfterAHalfAppliedOKRestoresBothDevices)
{
    // Registered before InitMIDI like the fixture's ports, it becomes row 1 of the output list.
    const std::string otherDestination = backend->AddDestination("Other Unit", "Out"); // index 3
    ASSERT_TRUE(InitMIDI(false));
    ASSERT_TRUE(SelectMIDIInput(0));
    ASSERT_TRUE(SelectMIDIOutput(2));
    backend->SetOpenFails(otherDestination, true);
    CSelectMIDIDevices dialog(nullptr);
    ASSERT_NE(dialog.GetInputList(), nullptr);
    ASSERT_EQ(dialog.GetOutputList()->GetCount(), 2u);
    const int result = RunModal(dialog, [&] {
        dialog.GetInputList()->SetSelection(1);
        dialog.GetOutputList()->SetSelection(1);
        Click(dialog, wxID_OK);
        // Checked between the two clicks, because Cancel undoes this state before RunModal
        // returns.
        EXPECT_EQ(GetSelectedMIDIInput(), 1) << "the input went through";
        EXPECT_EQ(Preferences().inputDevice, "Other Unit: In");
        Click(dialog, wxID_CANCEL);
    });
    EXPECT_EQ(result, -1);
    ASSERT_EQ(GetTestApp().GetMessages().size(), 1u);
    EXPECT_EQ(GetTestApp().GetMessages()[0].text, kOutputFailure);
    EXPECT_EQ(GetSelectedMIDIInput(), 0);
    EXPECT_EQ(GetSelectedMIDIOutput(), 2);
    // OK had already overwritten this with "Other Unit: In", so Cancel has to restore the stored
    // name as well as the selected index.
    EXPECT_EQ(Preferences().inputDevice, "stored input");
    EXPECT_EQ(Preferences().outputDevice, "stored output");
    EXPECT_EQ(backend->GetOpenConnectionCount(), 2);
}

TEST_F(SelectMIDIDevices, OKLeavesAKindAloneWhoseListHasNoSelection)
{
    ASSERT_TRUE(InitMIDI(false));
    ASSERT_TRUE(SelectMIDIInput(0));
    CSelectMIDIDevices dialog(nullptr);
    ASSERT_NE(dialog.GetInputList(), nullptr);
    const int result = RunModal(dialog, [&] { Click(dialog, wxID_OK); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(GetSelectedMIDIInput(), 0);
    // The preselected input counts as a selection, so OK stores its name even though the user
    // picked nothing. The output list has no selection, so its index and stored name stay.
    EXPECT_EQ(Preferences().inputDevice, "Trivex Vento QX: Port 1");
    EXPECT_EQ(GetSelectedMIDIOutput(), -1);
    EXPECT_EQ(Preferences().outputDevice, "stored output");
}

// Uses no fixture, because the fixture registers a destination; setup and cleanup are therefore
// repeated in the body.
TEST(SelectMIDIDevicesWithoutDestinations, DisablesTheEmptyListAndOKLeavesTheOutputAlone)
{
    LoadLayout();
    auto backend = std::make_shared<CVirtualMIDIBackend>();
    backend->AddSource("Keyboard", "Out");
    SetMIDIBackend(backend);
    ASSERT_TRUE(InitMIDI(false));
    Preferences().outputDevice = "stored output";
    {
        CSelectMIDIDevices dialog(nullptr);
        ASSERT_NE(dialog.GetInputList(), nullptr);
        EXPECT_TRUE(dialog.GetInputList()->IsEnabled());
        EXPECT_EQ(dialog.GetOutputList()->GetCount(), 0u);
        EXPECT_FALSE(dialog.GetOutputList()->IsEnabled());
        const int result = RunModal(dialog, [&] {
            dialog.GetInputList()->SetSelection(0);
            Click(dialog, wxID_OK);
        });
        EXPECT_EQ(result, 0);
    }
    EXPECT_EQ(GetSelectedMIDIInput(), 0);
    EXPECT_EQ(Preferences().inputDevice, "Keyboard: Out");
    EXPECT_EQ(GetSelectedMIDIOutput(), -1);
    EXPECT_EQ(Preferences().outputDevice, "stored output");
    // Does the fixture's TearDown work by hand, after the inner scope has destroyed the dialog.
    ShutdownMIDI();
    SetMIDIBackend(nullptr);
    Preferences().inputDevice.clear();
    Preferences().outputDevice.clear();
}

} // namespace
