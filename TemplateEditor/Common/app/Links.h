#pragma once

#include <functional>

#include <wx/string.h>

// Opening web addresses and local pages in the user's browser. Failures are not reported: the
// user sees that nothing opened.

// Hands url to the desktop's default application for it (no shell is involved).
void LaunchURL(const wxString& url);

// Opens a local file: the path is made absolute ("~", "." and ".." resolved) and turned into a
// percent-encoded file URL.
void LaunchLocalFile(const wxString& path);

// The resource help.html, in the browser; when the page is missing the user is told so.
void ShowHelpPage();

// Replaces the browser with launcher for every later LaunchURL (tests record the URL this way);
// an empty function restores the browser.
void SetURLLauncher(std::function<void(const wxString& url)> launcher);
