#pragma once

#include <wx/string.h>

class CEditorApp;

// The crash watch. A fatal signal (SIGBUS, SIGFPE, SIGILL, SIGSEGV, SIGSYS, SIGXFSZ) makes the
// process write its own crash log (the signal, the faulting address, a backtrace) to the user's
// state folder, start the editor's crash reporter as a new process (the editor again, with the
// reporter option and the log's path), and then end by the same signal, as it would have without
// the watch. The reporter shows the problem-report dialog at once. A log whose report was never
// offered (the reporter could not start or could not reach the mail server) is offered at the
// next start.

// The command-line option that makes the editor the crash reporter of the log named after it.
extern const char kCrashReporterOption[];
// The option with which the editor crashes through a null pointer as soon as its watch is armed;
// it exists for the tests of the watch and the reporter.
extern const char kCrashForTestOption[];

// Arms the watch for the rest of the process, then offers the report of a crash of an earlier
// run. Does nothing without an application object or when the log's path cannot be made.
void InstallCrashWatch(CEditorApp* app);

// The crash reporter's run (the editor started with kCrashReporterOption): offers the report of
// the log at once, as a crash that has just happened. Only the watch's own log is accepted; any
// other path is ignored.
void RunCrashReporter(CEditorApp* app, const wxString& logPath);

// What the editor does with kCrashForTestOption.
void CrashThroughNullPointer();

// Offers the report of the crash log that an earlier run left (when the mail server can be
// reached), with a headline that says so. Once the user has seen the offer the log no longer
// counts as new: it is deleted after a successful send, else kept as the offered crash log.
// Without a dialog it stays new. A log that a running reporter is offering is left to it.
void OfferPendingCrashReport(CEditorApp* app);

// The folder of the application's state files: $XDG_STATE_HOME/<title>, else
// ~/.local/state/<title>.
wxString GetStateFolder(const wxString& title);
// The crash log the handler writes: "<title>.crash.log" in the state folder.
wxString GetCrashLogPath(const wxString& title);
// Where a crash log goes once its report has been offered and not sent.
wxString GetOfferedCrashLogPath(const wxString& title);
// The headline of the report of a crash from an earlier run.
extern const char kEarlierCrashHeadline[];
