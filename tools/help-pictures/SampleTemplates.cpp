// Writes the templates that the help page's pictures show: a template whose controls send the
// usual messages of a small studio set-up, and a bulk dump that holds it among a few others.
//   te_help_samples <folder>   writes <folder>/Studio Set.syx and <folder>/Studio Bank.blk
#include <cstdio>
#include <memory>

#include <wx/filename.h>

#include "edition/TrivexQXVentoEditorApp.h"
#include "midi/BulkDumpFile.h"
#include "model/BaseControlState.h"
#include "model/EditorTemplate.h"
#include "model/TemplateBank.h"
#include "model/TemplateLocalData.h"

namespace
{

// Control indexes of the first control of each row of the unit.
constexpr int kFirstPot = 0;
// Rows of eight follow one another, so control i of a row is its first index plus i: the third
// slider is 16 + 2 = 18.
constexpr int kFirstEncoder = 8;
constexpr int kFirstSlider = 16;
constexpr int kFirstLeftTopButton = 24;
constexpr int kFirstLeftMiddleButton = 32;
constexpr int kFirstRightTopButton = 40;
constexpr int kRewind = 56;
constexpr int kControlPedal = 62;
constexpr int kExpressionPedal = 63;
constexpr int kFirstDrumPad = 70;

// The helpers set the control type first and then the values that belong to it. The index must
// name an existing control, as the returned pointer is used unchecked.
void SetCC(CEditorTemplate& set, int index, const wxString& name, int cc, int channel)
{
    CBaseControlState* state = set.GetControlState(index);
    state->SetControlType(eMIDICC, true);
    state->SetName(name);
    state->SetMIDIControlLSBNum(static_cast<unsigned char>(cc));
    state->SetMIDIChannelOrMMCDeviceNum(channel);
}

void SetToggle(CEditorTemplate& set, int index, const wxString& name, int cc, int channel)
{
    SetCC(set, index, name, cc, channel);
    // SetCC sets the type and the numbers; only the action differs from a plain controller.
    set.GetControlState(index)->SetAction(eActionToggle);
}

void SetProgram(CEditorTemplate& set, int index, const wxString& name, int program)
{
    CBaseControlState* state = set.GetControlState(index);
    state->SetControlType(eMIDIProgramChange, true);
    state->SetName(name);
    // A program change keeps its program number in the off value. Numbers start at 0, so the
    // button named "Prog 1" sends program 0.
    state->SetOffValue(program, true);
    state->SetMIDIChannelOrMMCDeviceNum(1);
}

void SetDrum(CEditorTemplate& set, int index, const wxString& name, int note)
{
    CBaseControlState* state = set.GetControlState(index);
    state->SetControlType(eMIDIDrumNote, true);
    state->SetName(name);
    // The note number also goes into the off value. Channel 10 is the percussion channel of
    // General MIDI.
    state->SetOffValue(note, true);
    state->SetMIDIChannelOrMMCDeviceNum(10);
}

void SetTransport(CEditorTemplate& set, int index, const wxString& name, eMMCControl command)
{
    CBaseControlState* state = set.GetControlState(index);
    state->SetControlType(eMIDIMMC, true);
    state->SetName(name);
    state->SetMMCControlType(command);
}

// Sets only the controls listed here; the others keep what the template held before. It also sets
// the name, so a caller that wants another name must set it afterwards.
void FillStudioSet(CEditorTemplate& set)
{
    set.GetLocalData().SetName("Studio Set");
    set.GetLocalData().SetMfrName("My Studio");
    const char* const synth[] = {"Cutoff", "Reso", "Attack", "Decay", "Sustain", "Release", "Glide", "Vibrato"};
    // Names and numbers pair up by position: entry 5 is "Release" with controller 72. Both arrays
    // need eight entries for the loop below.
    const int synthCC[] = {74, 71, 73, 75, 79, 72, 76, 77};
    for (int i = 0; i < 8; ++i)
    {
        SetCC(set, kFirstEncoder + i, synth[i], synthCC[i], 1);
        // Pans and levels use one controller number on eight channels, so each strip controls its
        // own channel: "Level 3" is controller 7 (volume) on channel 3.
        SetCC(set, kFirstPot + i, wxString::Format("Pan %d", i + 1), 10, i + 1);
        SetCC(set, kFirstSlider + i, wxString::Format("Level %d", i + 1), 7, i + 1);
        SetProgram(set, kFirstLeftTopButton + i, wxString::Format("Prog %d", i + 1), i);
        SetToggle(set, kFirstLeftMiddleButton + i, wxString::Format("Mute %d", i + 1), 20, i + 1);
        SetToggle(set, kFirstRightTopButton + i, wxString::Format("Solo %d", i + 1), 21, i + 1);
    }
    const char* const drums[] = {"Kick", "Snare", "Clap", "Hi-Hat", "Ride", "Low Tom", "Hi Tom", "Crash"};
    // Note numbers of the General MIDI drum map, in the order of the names above: 36 is the bass
    // drum, 38 the snare.
    const int drumNotes[] = {36, 38, 39, 42, 46, 45, 48, 49};
    for (int i = 0; i < 8; ++i)
        SetDrum(set, kFirstDrumPad + i, drums[i], drumNotes[i]);
    // The transport buttons in the unit's index order: Rewind, Forward, Stop, Play, Record, Loop.
    SetTransport(set, kRewind, "Rewind", eMMCRewind);
    SetTransport(set, kRewind + 1, "Forward", eMMCForward);
    SetTransport(set, kRewind + 2, "Stop", eMMCStop);
    SetTransport(set, kRewind + 3, "Play", eMMCPlay);
    SetTransport(set, kRewind + 4, "Record", eMMCRecord);
    // Loop is the odd one out in this row: it sends a toggled controller at index 61 instead of a
    // machine control command.
    SetToggle(set, kRewind + 5, "Loop", 22, 1);
    // Controller 64 is the sustain pedal and 11 is expression, both on channel 1.
    SetCC(set, kControlPedal, "Hold", 64, 1);
    SetCC(set, kExpressionPedal, "Express", 11, 1);
}

// Stops at the first failure and returns false; the template file may already be written when the
// bank fails.
bool WriteSamples(const wxString& folder)
{
    IDeviceProfile& profile = wxGetApp();
    std::unique_ptr<CEditorTemplate> set(profile.CreateTemplate());
    FillStudioSet(*set);
    if (!set->ToSysEx().SaveToFile(wxFileName(folder, "Studio Set.syx"), false))
        return false;

    // A bank whose first slots hold named templates, the studio set among them.
    std::unique_ptr<ITemplateBank> bank(profile.CreateTemplateBank());
    const char* const names[] = {"Piano", "Studio Set", "Drum Kit", "Mixer", "Live Show"};
    for (int slot = 0; slot < 5; ++slot)
    {
        // The entry is reached through the bank, so changes made here go straight into what
        // SaveBulkDump writes. The cast gives null for an entry of another type, which ends the
        // run as a failure.
        auto* entry = dynamic_cast<CEditorTemplate*>(bank->GetEntry(slot));
        if (entry == nullptr)
            return false;
        // Only slot 1 gets the studio controls; the other four are new templates with just a name.
        // Naming comes after the fill, so the names array has the last word.
        if (slot == 1)
            FillStudioSet(*entry);
        entry->GetLocalData().SetName(names[slot]);
        entry->GetLocalData().SetMfrName("My Studio");
    }
    return SaveBulkDump(*bank, folder + "/Studio Bank.blk");
}

} // namespace

// Exits with 2 for wrong usage, 1 when a sample could not be written and 0 on success.
int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    // The templates ask the device profile for their defaults.
    wxApp::SetInstance(new CTrivexQXVentoEditorApp);
    const bool written = WriteSamples(wxString::FromUTF8(argv[1]));
    // WriteSamples has already destroyed its template and bank by now, so they do not outlive the
    // application object. Clearing the instance afterwards leaves no pointer to the deleted
    // object.
    delete wxApp::GetInstance();
    wxApp::SetInstance(nullptr);
    if (!written)
        std::fprintf(stderr, "cannot write the samples into %s\n", argv[1]);
    return written ? 0 : 1;
}
