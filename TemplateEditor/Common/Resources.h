#pragma once

#include <wx/string.h>

// The program's resources (layouts, pictures, the help page, the factory-settings dump) live in a
// resources folder, the application bundle of this platform. Resources are looked up, in order,
// in the folder set with SetBundleResourceFolder, in the executable's own folder, and in the
// folder the program was installed with.

// The full path of the resource name.extension (name without extension, extension without dot),
// or an empty string when no resources folder holds it. In each folder it tries the extension in
// lower case, then in upper case, then the name in lower case with the extension in upper case;
// the name is never tried in upper case.
wxString FindBundleResource(const wxString& name, const wxString& extension);

// A folder searched before every other one; an empty text searches only the usual folders.
void SetBundleResourceFolder(const wxString& folder);
