// Writes or checks the factory settings: the bulk dump of a new bank of templates.
//   te_factory_settings write <file.blk>   writes the dump
//   te_factory_settings check <file.blk>   exits with 1 when the file differs from the dump
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include <wx/filename.h>

#include "edition/TrivexQXVentoEditorApp.h"
#include "midi/BulkDumpFile.h"
#include "model/TemplateBank.h"

namespace
{

std::vector<char> ReadFile(const wxString& path)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int Run(const char* command, const wxString& path)
{
    // The templates ask the device profile for their defaults.
    std::unique_ptr<ITemplateBank> bank(wxGetApp().CreateTemplateBank());
    if (std::strcmp(command, "write") == 0)
    {
        if (SaveBulkDump(*bank, path))
            return 0;
        std::fprintf(stderr, "cannot write %s\n", static_cast<const char*>(path.utf8_str()));
        return 1;
    }
    const wxString fresh = wxFileName::CreateTempFileName("factory");
    const bool written = SaveBulkDump(*bank, fresh);
    const bool same = written && ReadFile(fresh) == ReadFile(path);
    wxRemoveFile(fresh);
    if (same)
        return 0;
    std::fprintf(stderr, "%s is not the dump of a new bank: build the factory-settings target\n",
                 static_cast<const char*>(path.utf8_str()));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "write") != 0 && std::strcmp(argv[1], "check") != 0))
    {
        std::fprintf(stderr, "usage: %s write|check <file.blk>\n", argv[0]);
        return 2;
    }
    wxApp::SetInstance(new CTrivexQXVentoEditorApp);
    const int result = Run(argv[1], wxString::FromUTF8(argv[2]));
    delete wxApp::GetInstance();
    wxApp::SetInstance(nullptr);
    return result;
}
