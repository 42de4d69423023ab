#pragma once

#include <wx/string.h>

class CEditorApp;

// The crash watch. A fatal signal (SIGBUS, SIGFPE, SIGILL, SIGSEGV, SIGSYS, SIGXFSZ) makes the
// process write its own crash log (the signal, the faulting address, a backtrace) to the user's
// state folder and then end by the same signal, as it would have without the watch. The report
// itself cannot be made from inside a signal handler: the next start offers it.

// Arms the watch for the rest of the process, then offers the report of a crash of an earlier
// run. Does nothing without an application object or when the log's path cannot be made.
void InstallCrashWatch(CEditorApp* app);

// Offers the report of the crash log that an earlier run left (when the mail server can be
// reached). Once the user has seen the offer the log no longer counts as new: it is deleted after
// a successful send, else kept as the offered crash log. Without a dialog it stays new.
void OfferPendingCrashReport(CEditorApp* app);

// The folder of the application's state files: $XDG_STATE_HOME/<title>, else
// ~/.local/state/<title>.
wxString GetStateFolder(const wxString& title);
// The crash log the handler writes: "<title>.crash.log" in the state folder.
wxString GetCrashLogPath(const wxString& title);
// Where a crash log goes once its report has been offered and not sent.
wxString GetOfferedCrashLogPath(const wxString& title);
