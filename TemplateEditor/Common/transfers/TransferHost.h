#pragma once

#include <wx/string.h>

class COSUpdateFile;

// What the transfer dialogs (bulk dumps, the firmware update, device selection) need of the
// application above them: its message box, its template file dialog and bundle resources, the
// main frame's listen, the device-lost notices, the preferences they read and set, and the
// firmware-file factory. The application class implements it; the dialogs reach it through
// GetTransferHost. The device profile's answers come through the model's GetDeviceProfile.
class ITransferHost
{
public:
    virtual ~ITransferHost() = default;

    // The program's message box, captioned with the title; returns wxOK, wxYES, wxNO or wxCANCEL.
    virtual int ShowMessage(const wxString& text, long style) = 0;
    // The two device-lost notices share one flag: after either, neither shows again this run.
    virtual void ReportOutputDeviceLost() = 0;
    virtual void ReportInputDeviceLost() = 0;

    // The template file dialog (path in as the proposal, out as the choice; false when
    // cancelled) and a file of the bundle's resources.
    virtual bool AskTemplateFilePath(wxString& path, bool save, const wxString& wildcard) = 0;
    virtual wxString LocateBundleResource(const wxString& name, const wxString& extension) = 0;
    // The firmware-update dialog takes the device manager's listen while it is open and hands it
    // back here when it closes: the main frame listens for a template dump again. False when there
    // is no main frame or no input port is open.
    virtual bool ListenForMainFrame() = 0;

    // The preferences in memory that the dialogs keep: the chosen devices' names ("InputDevice",
    // "OutputDevice") and the old-firmware notice ("ShowOldOSDialog", shown while it is 1).
    virtual wxString& InputDevicePreference() = 0;
    virtual wxString& OutputDevicePreference() = 0;
    virtual bool ShouldShowOldOSDialog() = 0;
    virtual void StopShowingOldOSDialog() = 0;

    // A new, empty firmware file, which the caller owns.
    virtual COSUpdateFile* CreateOSUpdateFile() = 0;
};

// The host that the application object registered when it was created (a test's, in the tests);
// asking before one was registered ends the program with a message.
void RegisterTransferHost(ITransferHost* host);
// Forgets it, when it is still the one registered.
void UnregisterTransferHost(ITransferHost* host);
ITransferHost& GetTransferHost();
