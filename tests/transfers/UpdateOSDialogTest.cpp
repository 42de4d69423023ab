// The firmware-update dialog with a unit on the virtual MIDI system, driven tick by tick: the
// unit's version, loading OS files, the questions and the confirmation before an upload, the
// paced upload, its failures, closing, and where the device manager's listen goes afterwards.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/TemplateDialogTestSupport.h"
#include "app/MainFrame.h"
#include "app/MenuIds.h"
#include "app/Preferences.h"
#include "midi/MIDIClient.h"
#include "midi/MIDIDeviceManager.h"
#include "midi/SysExListener.h"
#include "midi/VirtualMIDIBackend.h"
#include "model/TrivexQXTemplate.h"
#include "transfers/ConfirmOSUpdateDialog.h"
#include "transfers/SelectMIDIDevices.h"
#include "transfers/UpdateOSDialog.h"
#include "support/OSImage.h"
#include "support/ScratchFolder.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"

namespace
{

using Bytes = std::vector<unsigned char>;

// These texts are compared whole with what the dialog shows, line breaks included, so a change of
// wording there has to be repeated here.
const wxString kUnknownVersionQuestion =
    "You have not established the current OS version on your unit,\n"
    "and it may be a later version than the one you are about to upload.\n\n"
    "Do you wish to upload the selected OS anyway?";
const wxString kOlderVersionQuestion =
    "The version of the operating system you are about to upload is older than the one currently installed "
    "on the unit.\n\nDo you still want to upload it?";
const wxString kCompleted =
    "OS update completed!\n\nPlease click \"OK\" and exit the program before switching the hardware back on.";
const wxString kOutputLost = "The output MIDI device is no longer accessible!\n\n"
                             "Please ensure the device is turned on and plugged in correctly, then restart the editor";

// The dialog with its file dialog answered from a script and its pauses recorded; the upload
// resumes at once.
class CScriptedUpdateOSDialog : public CUpdateOSDialog
{
public:
    explicit CScriptedUpdateOSDialog(wxWindow* parent) : CUpdateOSDialog(parent) {}

    std::deque<wxString> fileAnswers; // an empty text cancels
    // Every pause the upload asks for, in order and in milliseconds; a finished upload of 100
    // messages leaves 100 entries of 500.
    std::vector<int> pauses;
    // Runs after a message has gone out and before the next is queued, which lets a test look at
    // that moment or change the MIDI system in it.
    std::function<void()> onPause;

protected:
    bool ChooseFile(wxString& path) override
    {
        // A script that has run out counts as a cancel, and path stays as it was.
        if (fileAnswers.empty())
            return false;
        // Each answer serves one call. An empty one is used up too, but gives false, so the dialog
        // takes it as a cancel.
        path = fileAnswers.front();
        fileAnswers.pop_front();
        return !path.empty();
    }
    void StartMessagePause(int milliseconds) override
    {
        // The order matters: record, let the test act, then resume. ResumeUpload runs before this
        // call returns, so by the end of the same tick the next message is queued or the upload is
        // over. If onPause ran after it, a port removed there would go too late for the message
        // just queued.
        pauses.push_back(milliseconds);
        if (onPause)
            onPause();
        ResumeUpload();
    }
};

// The confirmation with its instructions box recorded instead of shown.
class CRecordingConfirmation : public CConfirmOSUpdateDialog
{
public:
    explicit CRecordingConfirmation(wxWindow* parent) : CConfirmOSUpdateDialog(parent) {}
    // Both stay empty until the instructions are asked for, so a match with the expected texts
    // also proves that the button worked.
    wxString caption, text;

protected:
    void ShowInstructions(const wxString& shownCaption, const wxString& shownText) override
    {
        caption = shownCaption;
        text = shownText;
    }
};

// A template of this edition as the unit sends it, made by the firmware of the packed version.
Bytes UnitTemplate(unsigned char packed1, unsigned char packed2)
{
    CTrivexQXTemplate unitTemplate;
    unitTemplate.SetName("From the unit");
    CSysExStream message = unitTemplate.ToSysEx();
    // These two bytes replace the version that ToSysEx wrote. The first holds the major number
    // times 8 plus the minor, the second the last number, shown with at least two digits: 0x11,
    // 0x02 is 2 * 8 + 1 and 2, so "2.1.02"; 0x08, 0x0A is "1.0.10".
    message[9] = packed1;
    message[10] = packed2;
    return message.GetBytes();
}

// Each test gets its own backend with one unit on it, already selected for input and output. A
// test opens the dialog, lets the unit send, loads a file and clicks the upload; after that
// nothing moves on the MIDI side until PollMIDI is called, so one call is one tick. The results
// are read back from the controls, the recorded messages and the bytes the unit received.
class UpdateOSDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoadCommonLayouts();
        // The port names take the unit's side: unitOut is the source the program listens to,
        // unitIn the destination it sends to.
        unitOut = backend->AddSource("Trivex Vento QX", "Port 1");
        unitIn = backend->AddDestination("Trivex Vento QX", "Port 1");
        // The backend has to be in place before InitMIDI, and the manager has to run before a port
        // can be selected by name.
        SetMIDIBackend(backend);
        ASSERT_TRUE(InitMIDI(false));
        ASSERT_TRUE(SelectMIDIInputByName("Trivex Vento QX"));
        ASSERT_TRUE(SelectMIDIOutputByName("Trivex Vento QX"));
        // Done after the ports are selected, so that a notice raised during the setup is not
        // counted as one of the test's messages.
        GetTestApp().ClearMessages();
        GetTestApp().ResetDeviceLostNotice();
        // The preference outlives a test, and one test turns it off; it is set here and again in
        // TearDown so that the order of the tests does not matter.
        Preferences().showOldOSDialog = 1;
    }
    void TearDown() override
    {
        // The dialog goes first, while the manager still runs, because closing it stops the listen
        // or hands it back.
        dialog.reset();
        ShutdownMIDI();
        SetMIDIBackend(nullptr);
        Preferences().showOldOSDialog = 1;
    }

    // A test that opens the dialog twice must reset it in between: the new dialog is built, and
    // takes the listen, before the assignment would destroy the old one.
    void Open()
    {
        dialog = std::make_unique<CScriptedUpdateOSDialog>(nullptr);
        ASSERT_TRUE(dialog->IsUsable());
    }
    // Gives null when the layout has no control of that name or it is of another class than T.
    template <typename T = wxWindow>
    T* Control(const char* name) const
    {
        return wxDynamicCast(dialog->FindWindow(XRCID(name)), T);
    }
    wxString Text(const char* name) const { return Control<wxTextCtrl>(name)->GetValue(); }
    bool IsEnabled(const char* name) const { return Control(name)->IsEnabled(); }
    wxString SendLabel() const { return Control<wxButton>("Send_OS_To_Device")->GetLabel(); }
    // The :: reaches the free helper; without it the name would find this member, which takes only
    // one argument.
    void Click(const char* name) { ::Click(*dialog, XRCID(name)); }

    // The unit sends a message; the next tick hands it to whoever listens.
    void UnitSends(const Bytes& message)
    {
        // Deliver only puts the message on the virtual system. The dialog has seen it once
        // PollMIDI returns, so a test can check the controls right after this call.
        ASSERT_TRUE(backend->Deliver(unitOut, {message}));
        PollMIDI();
    }
    void LoadImage(const std::vector<OSMessage>& image, const std::string& name = "os.syx")
    {
        WriteOSFile(folder / name, image);
        // The answer must be waiting before the click, since the click's handler asks ChooseFile
        // for it at once.
        dialog->fileAnswers.push_back(wxString::FromUTF8((folder / name).c_str()));
        Click("Load_New_OS");
    }
    // Clicks the upload button; answer gets the confirmation if it opens. Returns whether it did.
    bool ClickUpload(const std::function<void(CConfirmOSUpdateDialog&)>& answer)
    {
        // The confirmation, not the update dialog when that is modal too.
        bool shown = false;
        // Queued before the click, because the click does not return while the confirmation is
        // modal. The confirmation's own event loop runs this call, which finds the window and
        // answers it.
        wxTheApp->CallAfter([&] {
            for (wxWindow* window : wxTopLevelWindows)
            {
                // Found by its type, since the update dialog may be modal at the same time and
                // must not be answered in its place.
                auto* confirmation = dynamic_cast<CConfirmOSUpdateDialog*>(window);
                if (confirmation == nullptr || !confirmation->IsModal())
                    continue;
                shown = true;
                answer(*confirmation);
                // An answer that leaves the confirmation open would keep the modal loop, and with
                // it the test, waiting for ever; it is ended here with a result of its own.
                if (confirmation->IsModal())
                    confirmation->EndModal(kStillOpen);
                return;
            }
        });
        Click("Send_OS_To_Device");
        // The queued call holds references to shown and answer, so it has to run before this
        // function returns.
        wxTheApp->ProcessPendingEvents(); // without a confirmation the call is still waiting
        return shown;
    }
    // True says only that the confirmation opened. Whether the upload then started is a matter for
    // IsBusy and the messages.
    bool UploadConfirmed()
    {
        return ClickUpload([](CConfirmOSUpdateDialog& confirmation) { ::Click(confirmation, wxID_OK); });
    }
    std::vector<wxString> Messages() const
    {
        std::vector<wxString> texts;
        for (const CTestApp::Message& message : GetTestApp().GetMessages())
            texts.push_back(message.text);
        return texts;
    }
    // The list grows over the whole test and is not emptied by a new upload: after one that
    // stopped at 2 messages, the first of the next is number 3.
    std::vector<Bytes> SentToUnit() const { return backend->GetSent(unitIn); }

    std::shared_ptr<CVirtualMIDIBackend> backend = std::make_shared<CVirtualMIDIBackend>();
    std::string unitOut, unitIn;
    std::unique_ptr<CScriptedUpdateOSDialog> dialog;
    ScratchFolder folder;
};

} // namespace

TEST_F(UpdateOSDialog, OpensListeningWithNeitherVersionKnown)
{
    Open();
    EXPECT_EQ(dialog->GetTitle(), "Update device OS");
    // The dialog starts to listen as it is built; no click is needed.
    EXPECT_TRUE(IsListeningForSysEx());
    EXPECT_EQ(Text("Current_OS_Version"), "Unknown");
    EXPECT_FALSE(IsEnabled("Current_OS_Version"));
    EXPECT_EQ(Text("New_OS_Version"), "Not loaded");
    EXPECT_FALSE(IsEnabled("New_OS_Version"));
    EXPECT_FALSE(IsEnabled("Send_OS_To_Device"));
    EXPECT_EQ(SendLabel(), "&Upload OS");
    EXPECT_TRUE(IsEnabled("Load_New_OS"));
    EXPECT_TRUE(IsEnabled("Select_MIDI_Devices"));
    EXPECT_FALSE(Control("ID_GAUGE")->IsShown());
    EXPECT_FALSE(Control("ID_PROGLINE")->IsShown());
}

TEST_F(UpdateOSDialog, TheFirstTemplateFromTheUnitGivesItsVersionAndEndsTheListen)
{
    Open();
    UnitSends(UnitTemplate(0x08, 0x09));
    EXPECT_TRUE(dialog->IsVersionKnown());
    EXPECT_EQ(Text("Current_OS_Version"), "1.0.09");
    EXPECT_TRUE(IsEnabled("Current_OS_Version"));
    EXPECT_FALSE(IsListeningForSysEx());

    // The dialog listens once: a later template changes nothing.
    backend->Deliver(unitOut, {UnitTemplate(0x11, 0x02)});
    // The tick runs all the same, so that a template still handed to the dialog would show up as
    // "2.1.02".
    PollMIDI();
    EXPECT_EQ(Text("Current_OS_Version"), "1.0.09");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(UpdateOSDialog, AMessageThatIsNoTemplateLeavesTheVersionUnknown)
{
    Open();
    // A complete message from 0xF0 to 0xF7, but no template: the dialog has to judge by the
    // content, not by the mere arrival of a message.
    UnitSends({0xF0, 0x00, 0x20, 0x29, 0x02, 0x03, 0x01, 0x02, 0xF7});
    EXPECT_FALSE(dialog->IsVersionKnown());
    EXPECT_EQ(Text("Current_OS_Version"), "Unknown");
    EXPECT_FALSE(IsEnabled("Current_OS_Version"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(UpdateOSDialog, LoadingAValidFileShowsItsVersionAndAllowsTheUpload)
{
    Open();
    dialog->fileAnswers.push_back(wxString()); // cancelled: nothing changes
    Click("Load_New_OS");
    EXPECT_EQ(Text("New_OS_Version"), "Not loaded");

    LoadImage(MakeOSImage(3, 0x11, 0x02));
    EXPECT_EQ(Text("New_OS_Version"), "2.1.02");
    EXPECT_TRUE(IsEnabled("New_OS_Version"));
    EXPECT_TRUE(IsEnabled("Send_OS_To_Device"));
    // As the default item the upload button also answers the Enter key.
    EXPECT_EQ(dialog->GetDefaultItem(), Control("Send_OS_To_Device"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(UpdateOSDialog, AnInvalidFileIsReportedAndNeverReplacesTheLoadedImage)
{
    Open();
    std::vector<OSMessage> broken = MakeOSImage(3);
    broken[2][7] = 0x7E; // no last message
    LoadImage(broken, "broken.syx");
    const wxString brokenPath = wxString::FromUTF8((folder / "broken.syx").c_str());
    ASSERT_EQ(Messages(), std::vector<wxString>{"The file \"" + brokenPath + "\" is not a valid operating system."});
    EXPECT_FALSE(IsEnabled("Send_OS_To_Device"));
    EXPECT_EQ(Text("New_OS_Version"), "Not loaded");

    const std::vector<OSMessage> image = MakeOSImage(2, 0x08, 0x0A);
    LoadImage(image);
    GetTestApp().ClearMessages();
    LoadImage({MakeOSMessage(0x7F, 7, 0x09, 0x00)}, "single.syx"); // one message is no image
    EXPECT_EQ(Messages().size(), 1u);
    // Still the version of the first good file, 0x08, 0x0A; the refused one would have shown
    // "1.1.00".
    EXPECT_EQ(Text("New_OS_Version"), "1.0.10");
    EXPECT_TRUE(IsEnabled("Send_OS_To_Device"));

    // What goes out is the image that passed its check.
    UnitSends(UnitTemplate(0x08, 0x0A));
    ASSERT_TRUE(UploadConfirmed());
    // One tick for each of the two messages.
    PollMIDI();
    PollMIDI();
    EXPECT_EQ(SentToUnit(), (std::vector<Bytes>{image[0], image[1]}));
}

// What cannot be an image file is not read at all: the notice names it and says why, and the
// image loaded before stays the one an upload sends.
TEST_F(UpdateOSDialog, ANameThatCannotBeAnImageFileIsRefusedNamingIt)
{
    Open();
    LoadImage(MakeOSImage(2, 0x08, 0x0A));
    // Opening a pipe to read waits for a writer, and /dev/zero never ends, so a dialog that tried
    // to read either one would hang here instead of failing.
    ASSERT_EQ(mkfifo((folder / "pipe.syx").c_str(), 0644), 0);
    const wxString pipe = wxString::FromUTF8((folder / "pipe.syx").c_str());
    for (const wxString& path : {pipe, wxString("/dev/zero")})
    {
        GetTestApp().ClearMessages();
        dialog->fileAnswers.push_back(path);
        Click("Load_New_OS");
        const wxString what = path == pipe ? "a pipe" : "a device";
        EXPECT_EQ(Messages(), std::vector<wxString>{"Unable to open \"" + path + "\": it is " + what + ", not a file."});
        EXPECT_EQ(Text("New_OS_Version"), "1.0.10");
        EXPECT_TRUE(IsEnabled("Send_OS_To_Device"));
    }
}

TEST_F(UpdateOSDialog, WithTheVersionUnknownTheUploadAsksFirstAndNoSendsNothing)
{
    Open();
    LoadImage(MakeOSImage(3));
    GetTestApp().QueueAnswer(wxNO);
    EXPECT_FALSE(UploadConfirmed()); // no confirmation opens
    ASSERT_EQ(Messages(), std::vector<wxString>{kUnknownVersionQuestion});
    // Both button flags are masked, so the check fails for a plain OK box as well as for one
    // without Yes and No.
    EXPECT_EQ(GetTestApp().GetMessages()[0].style & (wxYES_NO | wxOK), wxYES_NO);
    // A message that had been queued in spite of the No would go out on this tick.
    PollMIDI();
    EXPECT_TRUE(SentToUnit().empty());
    EXPECT_FALSE(dialog->IsBusy());

    // Yes goes on to the confirmation.
    GetTestApp().ClearMessages();
    EXPECT_TRUE(UploadConfirmed());
    EXPECT_EQ(Messages(), std::vector<wxString>{kUnknownVersionQuestion});
    EXPECT_TRUE(dialog->IsBusy());
}

TEST_F(UpdateOSDialog, WithTheWarningTurnedOffAnUnknownVersionAsksNothing)
{
    Preferences().showOldOSDialog = 0;
    Open();
    // 0x00, 0x01 is 0.0.01, as old as an image can well be; with the unit's version unknown and
    // the warning off, even that raises no question.
    LoadImage(MakeOSImage(3, 0x00, 0x01));
    EXPECT_TRUE(UploadConfirmed());
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(dialog->IsBusy());
}

TEST_F(UpdateOSDialog, AnOlderImageThanTheUnitsAsksTheSecondQuestion)
{
    struct Case
    {
        unsigned char unit1, unit2, file1, file2;
        // Versions compare from the first number down: 1.1.00 is newer than 1.0.127 although its
        // last number is smaller. Equal versions raise no question.
        bool asks;
    } const cases[] = {
        {0x08, 0x0A, 0x08, 0x09, true},  // 1.0.10 on the unit, 1.0.09 in the file
        {0x09, 0x00, 0x08, 0x7F, true},  // 1.1.00 over 1.0.127
        {0x08, 0x0A, 0x08, 0x0A, false}, // the same version
        {0x08, 0x09, 0x08, 0x0A, false}, // a newer one
    };
    for (const Case& c : cases)
    {
        Open();
        UnitSends(UnitTemplate(c.unit1, c.unit2));
        LoadImage(MakeOSImage(2, c.file1, c.file2));
        GetTestApp().ClearMessages();
        // The No ends the upload in the rows that ask. In the others no question comes up to use
        // it, and the upload starts.
        GetTestApp().QueueAnswer(wxNO);
        const bool confirmed = UploadConfirmed();
        EXPECT_EQ(Messages(), c.asks ? std::vector<wxString>{kOlderVersionQuestion} : std::vector<wxString>{})
            << dialog->GetNewVersion().GetString();
        EXPECT_EQ(confirmed, !c.asks);
        EXPECT_EQ(dialog->IsBusy(), !c.asks);
        // Closed before the next row opens its own dialog; in the last two rows this happens with
        // the upload still running.
        dialog.reset();
        GetTestApp().ClearMessages();
    }
}

TEST_F(UpdateOSDialog, TheConfirmationNamesTheUnitAndItsCancelSendsNothing)
{
    Open();
    UnitSends(UnitTemplate(0x08, 0x0A));
    LoadImage(MakeOSImage(3));
    wxString title, text;
    EXPECT_TRUE(ClickUpload([&](CConfirmOSUpdateDialog& confirmation) {
        // Copied while the confirmation is open, as it may be gone once the click returns.
        title = confirmation.GetTitle();
        text = confirmation.GetMessageText();
        ::Click(confirmation, wxID_CANCEL);
    }));
    EXPECT_EQ(title, "Confirm OS Update");
    EXPECT_TRUE(text.Contains("your Trivex Vento QX.")) << text;
    // The layout's placeholder must have been replaced by the unit's name, not left beside it.
    EXPECT_FALSE(text.Contains("PRODUCTNAME")) << text;
    PollMIDI();
    EXPECT_TRUE(SentToUnit().empty());
    EXPECT_FALSE(dialog->IsBusy());
    EXPECT_EQ(SendLabel(), "&Upload OS");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(UpdateOSDialog, TheConfirmationEndsWithFourOrSixteenAndShowsTheInstructions)
{
    LoadCommonLayouts();
    CRecordingConfirmation confirmation(nullptr);
    ASSERT_TRUE(confirmation.IsLoaded());
    // The results are 4 and 16, not the ids of the buttons clicked. The instructions button comes
    // first and must leave the confirmation open, or the OK after it would have nothing to end.
    EXPECT_EQ(RunModal(confirmation,
                       [&] {
                           ::Click(confirmation, XRCID("Tell_Me_How"));
                           ::Click(confirmation, wxID_OK);
                       }),
              4);
    EXPECT_EQ(confirmation.caption, "OS Update Instructions");
    EXPECT_EQ(confirmation.text, wxGetApp().GetOSUpdateInstructions());
    // The same object is shown a second time, so ending it must not destroy it.
    EXPECT_EQ(RunModal(confirmation, [&] { ::Click(confirmation, wxID_CANCEL); }), 16);
}

TEST_F(UpdateOSDialog, SendsEveryMessageInOrderOnePerTickWithTheUnitsPause)
{
    constexpr int kCount = 100;
    const std::vector<OSMessage> image = MakeOSImage(kCount);
    Open();
    UnitSends(UnitTemplate(0x08, 0x09));
    LoadImage(image);
    ASSERT_TRUE(UploadConfirmed());

    EXPECT_TRUE(dialog->IsBusy());
    EXPECT_EQ(SendLabel(), "Please wait...");
    for (const char* name : {"Send_OS_To_Device", "Load_New_OS", "Select_MIDI_Devices"})
        EXPECT_FALSE(IsEnabled(name)) << name;
    EXPECT_FALSE(dialog->FindWindow(wxID_OK)->IsEnabled());
    EXPECT_TRUE(Control("ID_GAUGE")->IsShown());
    EXPECT_TRUE(Control("ID_PROGLINE")->IsShown());
    EXPECT_EQ(dialog->GetGauge()->GetRange(), kCount);
    // The gauge counts queued messages, not sent ones, and so runs one ahead: 1 before the first
    // tick, 2 after it.
    EXPECT_EQ(dialog->GetGauge()->GetValue(), 1); // the first message is queued
    EXPECT_TRUE(SentToUnit().empty());

    // Each tick sends one message; the pause follows it, before the next is queued.
    std::vector<std::size_t> sentAtPause, expectedAtPause;
    dialog->onPause = [&] { sentAtPause.push_back(SentToUnit().size()); };
    // Tick 1 sends message 1, pauses, queues message 2 and sets the gauge to 2. Tick 100 sends the
    // last one, pauses and completes.
    for (int tick = 1; tick <= kCount; ++tick)
    {
        PollMIDI();
        ASSERT_EQ(SentToUnit().size(), static_cast<std::size_t>(tick));
        expectedAtPause.push_back(static_cast<std::size_t>(tick));
        // Left out on the last tick, when nothing more is queued and the gauge is back at 0.
        if (tick < kCount)
        {
            EXPECT_EQ(dialog->GetGauge()->GetValue(), tick + 1);
        }
    }
    const std::vector<Bytes> sent = SentToUnit();
    for (int index = 0; index < kCount; ++index)
        EXPECT_EQ(sent[static_cast<std::size_t>(index)], image[static_cast<std::size_t>(index)]) << index;
    // The last message is followed by a pause too, so there are as many pauses as messages, not
    // one fewer.
    EXPECT_EQ(dialog->pauses, std::vector<int>(kCount, 500));
    // The counts run 1, 2, 3 up to 100: each pause came after its own message had gone out and
    // before the next did.
    EXPECT_EQ(sentAtPause, expectedAtPause);
    EXPECT_EQ(Messages(), std::vector<wxString>{kCompleted});

    // Idle again.
    EXPECT_FALSE(dialog->IsBusy());
    EXPECT_EQ(SendLabel(), "&Upload OS");
    EXPECT_TRUE(IsEnabled("Send_OS_To_Device"));
    EXPECT_TRUE(IsEnabled("Load_New_OS"));
    EXPECT_TRUE(IsEnabled("Select_MIDI_Devices"));
    EXPECT_TRUE(dialog->FindWindow(wxID_OK)->IsEnabled());
    EXPECT_FALSE(Control("ID_GAUGE")->IsShown());
    EXPECT_EQ(dialog->GetGauge()->GetValue(), 0);
    // One more tick shows that nothing was left in the queue after the completion.
    PollMIDI();
    EXPECT_EQ(SentToUnit().size(), static_cast<std::size_t>(kCount));
}

TEST_F(UpdateOSDialog, ASendTheSystemRefusesStopsTheUploadWithAnError)
{
    Open();
    UnitSends(UnitTemplate(0x08, 0x0A));
    LoadImage(MakeOSImage(5));
    ASSERT_TRUE(UploadConfirmed());
    PollMIDI();
    PollMIDI();
    // Two messages are out and the third is queued, so the next tick is the one that meets the
    // refusal.
    backend->SetCompletion(CVirtualMIDIBackend::eCompletion::Refused);
    PollMIDI();
    EXPECT_EQ(SentToUnit().size(), 2u);
    EXPECT_EQ(Messages(), std::vector<wxString>{"Error uploading OS"});
    EXPECT_FALSE(dialog->IsBusy());
    EXPECT_EQ(SendLabel(), "&Upload OS");
    EXPECT_TRUE(dialog->FindWindow(wxID_OK)->IsEnabled());

    // Nothing further goes out; a new upload starts from the first message.
    backend->SetCompletion(CVirtualMIDIBackend::eCompletion::Immediate);
    PollMIDI();
    EXPECT_EQ(SentToUnit().size(), 2u);
    GetTestApp().ClearMessages();
    ASSERT_TRUE(UploadConfirmed());
    PollMIDI();
    ASSERT_EQ(SentToUnit().size(), 3u);
    // The third entry is the first message of the second upload. Had the dialog gone on where it
    // stopped, it would be the image's third message.
    EXPECT_EQ(SentToUnit()[2], SentToUnit()[0]);
}

// The unit unplugged in the middle of an update: the next message fails and the update stops with
// the failure text, never with the completion.
TEST_F(UpdateOSDialog, AUnitThatGoesAwayDuringTheUploadStopsItWithTheFailure)
{
    Open();
    UnitSends(UnitTemplate(0x08, 0x0A));
    LoadImage(MakeOSImage(5));
    ASSERT_TRUE(UploadConfirmed());
    dialog->onPause = [&] {
        // The port goes away after message 2 was sent and before message 3 is queued, so exactly
        // two arrive.
        if (SentToUnit().size() == 2)
            backend->RemoveEndpoint(unitIn);
    };
    // The limit of 10 ticks, twice what five messages need, keeps an upload that never stops from
    // looping for ever.
    for (int tick = 0; tick < 10 && dialog->IsBusy(); ++tick)
        PollMIDI();
    EXPECT_EQ(SentToUnit().size(), 2u);
    EXPECT_EQ(Messages(), std::vector<wxString>{"Error uploading OS"});
    EXPECT_FALSE(dialog->IsBusy());
    EXPECT_TRUE(dialog->FindWindow(wxID_OK)->IsEnabled());
}

TEST_F(UpdateOSDialog, WithoutAnOutputPortTheUploadStopsWithTheDeviceLostNotice)
{
    // A manager whose output could not be opened at all.
    ShutdownMIDI();
    ASSERT_TRUE(InitMIDI(false));
    ASSERT_TRUE(SelectMIDIInputByName("Trivex Vento QX"));
    // Set before the port is selected, because selecting it is what opens it. The input stays
    // open, so the unit's version still arrives.
    backend->SetOpenFails(unitIn, true);
    ASSERT_FALSE(SelectMIDIOutputByName("Trivex Vento QX")); // the port could not open
    Open();
    UnitSends(UnitTemplate(0x08, 0x0A));
    LoadImage(MakeOSImage(3));
    ASSERT_TRUE(UploadConfirmed());
    // The notice comes with the click itself, before any tick: the upload finds no port for its
    // first message and ends there.
    EXPECT_EQ(Messages(), std::vector<wxString>{kOutputLost});
    EXPECT_FALSE(dialog->IsBusy());
    EXPECT_EQ(SendLabel(), "&Upload OS");
    EXPECT_FALSE(Control("ID_GAUGE")->IsShown());
    PollMIDI();
    EXPECT_TRUE(SentToUnit().empty());
}

TEST_F(UpdateOSDialog, ClosesWithZeroExceptWhileAnUploadRuns)
{
    Open();
    // The OK button and the window's close box must give the same result, 0.
    EXPECT_EQ(RunModal(*dialog, [&] { ::Click(*dialog, wxID_OK); }), 0);
    EXPECT_EQ(RunModal(*dialog, [&] { dialog->Close(); }), 0);

    UnitSends(UnitTemplate(0x08, 0x0A));
    LoadImage(MakeOSImage(3));
    const int result = RunModal(*dialog, [&] {
        // Here the update dialog is modal as well, the case for which ClickUpload looks for the
        // confirmation by type.
        ASSERT_TRUE(UploadConfirmed());
        dialog->Close();
        ::Click(*dialog, wxID_OK);
        EXPECT_TRUE(dialog->IsModal()); // neither closed it
        // Three ticks send the three messages; then the dialog is idle and the next Close works.
        for (int tick = 0; tick < 3; ++tick)
            PollMIDI();
        EXPECT_FALSE(dialog->IsBusy());
        dialog->Close();
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(SentToUnit().size(), 3u);
}

TEST_F(UpdateOSDialog, ChoosingDevicesKeepsTheDialogsListen)
{
    Open();
    EXPECT_TRUE(RunShownModal([&] { Click("Select_MIDI_Devices"); },
                              [](wxDialog& shown) { EXPECT_NE(dynamic_cast<CSelectMIDIDevices*>(&shown), nullptr); }));
    EXPECT_TRUE(IsListeningForSysEx());
    // A listen that is still on could belong to someone else. The version in the dialog proves
    // that the template came to it.
    UnitSends(UnitTemplate(0x08, 0x0A));
    EXPECT_EQ(Text("Current_OS_Version"), "1.0.10");
}

// --- Where the listen goes when the dialog closes -----------------------------------------------

namespace
{
// Stands for a listener that is not the main frame and counts what reaches it.
struct CountingListener : ISysExListener
{
    int received = 0;
    void SysExReceived(const CSysExStream&) override { ++received; }
    void SysExInterrupted() override {}
};
} // namespace

TEST_F(UpdateOSDialog, ClosingStopsTheListenWhenNobodyListenedBefore)
{
    Open();
    ASSERT_TRUE(IsListeningForSysEx());
    dialog.reset();
    EXPECT_FALSE(IsListeningForSysEx());
    EXPECT_EQ(GetMIDIState(), kMIDIStateIdle);

    // Also after the dialog's listen ended with the unit's template.
    Open();
    // The template has already ended the listen, so closing must not start one or leave the
    // manager in another state.
    UnitSends(UnitTemplate(0x08, 0x0A));
    dialog.reset();
    EXPECT_EQ(GetMIDIState(), kMIDIStateIdle);
}

TEST_F(UpdateOSDialog, ClosingGivesTheListenBackToTheMainFrameThatHadIt)
{
    auto* frame = new CMainFrame("OS update", wxDefaultPosition, wxSize(400, 300), wxDEFAULT_FRAME_STYLE);
    ASSERT_TRUE(frame->Create());
    GetTestApp().SetMainFrame(frame);
    wxCommandEvent listen(wxEVT_MENU, kIdListen);
    // The menu event carries 1, as a checked item does, and the frame starts to listen.
    listen.SetInt(1);
    frame->GetEventHandler()->ProcessEvent(listen);
    ASSERT_TRUE(IsListeningForSysEx());

    Open();
    UnitSends(UnitTemplate(0x08, 0x0A)); // the dialog's, not the frame's
    EXPECT_TRUE(dialog->IsVersionKnown());
    // Had the frame kept the listen along with the dialog, this template would be counted here.
    EXPECT_EQ(frame->GetTemplateCount(), 0);
    dialog.reset();
    EXPECT_TRUE(IsListeningForSysEx());
    UnitSends(UnitTemplate(0x08, 0x0A)); // the newest firmware: no notice
    // Exactly one: the template sent after the dialog closed, and not the earlier one.
    EXPECT_EQ(frame->GetTemplateCount(), 1);

    // The app must let go of the frame before it is deleted, or it would keep a pointer to a
    // window that is gone.
    GetTestApp().SetMainFrame(nullptr);
    frame->ClearObservers();
    delete frame;
}

TEST_F(UpdateOSDialog, ClosingStopsTheListenWhenNoMainFrameCanTakeItBack)
{
    CountingListener other;
    // This listener has the listen when the dialog opens and does not get it back: the dialog
    // returns it only to a main frame, and here there is none.
    ASSERT_TRUE(ListenForSysEx(&other, nullptr));
    Open();
    dialog.reset();
    // The manager never calls the dialog that is gone.
    EXPECT_EQ(GetMIDIState(), kMIDIStateIdle);
    backend->Deliver(unitOut, {UnitTemplate(0x08, 0x0A)});
    PollMIDI();
    // Zero shows that the template sent after closing did not reach the earlier listener either.
    EXPECT_EQ(other.received, 0);
}
