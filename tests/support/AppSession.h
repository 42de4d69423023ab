#pragma once

#include <memory>
#include <vector>

#include <wx/string.h>

#include "midi/VirtualMIDIBackend.h"

class CMainFrame;

// Runs the real start-up of the test application object (OnInit, with the given command-line
// arguments after the program name) and, when it goes out of scope, closes the main window
// and runs the exit sequence, as the event loop would.
//
// Without a stored "StartupAction" the session starts to a blank window (the preferences file
// gets StartupAction=1), so that no welcome dialog waits for a user.
//
// MIDI runs on the system given: by default a virtual one with a unit connected (a source and a
// destination "Trivex QX: Trivex QX MIDI"), so that start-up shows no device notice.
class CAppSession
{
public:
    // The resources come from the source tree's folder unless another folder is given.
    explicit CAppSession(const std::vector<wxString>& arguments = {},
                         std::shared_ptr<IMIDIBackend> midi = ConnectedUnit(),
                         const wxString& resourceFolder = TE_TEST_RESOURCE_DIR);

    // A virtual MIDI system with the unit's source and destination.
    static std::shared_ptr<CVirtualMIDIBackend> ConnectedUnit();
    // A virtual MIDI system without any device.
    static std::shared_ptr<CVirtualMIDIBackend> NoDevices();
    static const char* const kUnitPortName;
    CAppSession(const CAppSession&) = delete;
    CAppSession& operator=(const CAppSession&) = delete;
    ~CAppSession();

    bool Started() const { return m_bStarted; }
    CMainFrame* Frame() const;

    // Closes the main window as its close box does; true when the window went.
    bool CloseWindow();
    // Runs the event loop until the next tick of the application's timer has run, then an idle
    // pass (which deletes the windows whose deletion is pending).
    void Idle();
    // The exit sequence; run by the destructor when not run before.
    int Exit();

    // Points the preferences at a configuration folder of the running test's own (test processes
    // run side by side, and a suite's tests also run one after another in one process); every
    // session does this before start-up.
    static void UsePrivateConfigurationFolder();
    // Replaces the preferences file of this process with these lines ("Key=value"), as a start-up
    // reads it.
    static void StorePreferences(const std::vector<wxString>& lines);
    // The value the preferences file holds for the key, "<missing>" when it has none.
    static wxString ReadStoredPreference(const wxString& key);

private:
    static void StartBlankUnlessStored();

    std::shared_ptr<IMIDIBackend> m_midi;
    std::vector<wxString> m_layouts; // the layout files start-up loads, unloaded at the end
    bool m_bStarted = false;
    bool m_bExited = false;
};
