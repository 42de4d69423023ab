#include "dialogs/VSTPluginExaminer.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <wx/filename.h>
#include <wx/log.h>

#include "app/EditorApp.h"
#include "app/Preferences.h"
#include "dialogs/PluginBundle.h"
#include "dialogs/PluginHost.h"
#include "dialogs/PluginHostCallback.h"
#include "dialogs/PluginInterface.h"

namespace
{
const char kPluginFilePattern[] = "*.so";
const char kPluginExtension[] = "so";
// Parameter names are cut here (byte 32 := 0).
const int kMaxParamNameBytes = 32;

std::intptr_t Dispatch(PluginEffect* effect, std::int32_t opcode, std::int32_t index = 0, std::intptr_t value = 0,
                       void* pointer = nullptr, float number = 0.0f)
{
    return effect->dispatcher(effect, opcode, index, value, pointer, number);
}

// A plug-in's text: UTF-8 where it is (a name cut in the middle of a character loses that
// character), else taken byte by byte as Latin-1.
wxString PluginText(const char* text)
{
    const std::size_t length = std::strlen(text);
    for (std::size_t cut = 0; cut < 4 && cut < length; ++cut)
    {
        const wxString decoded = wxString::FromUTF8(text, length - cut);
        if (!decoded.empty())
            return decoded;
    }
    return wxString(text, wxConvISO8859_1);
}

// Plug-ins copy their texts into the buffer with no regard for its size, and some never end them.
// What is read is at most the buffer's first kPluginTextBufferSize - 1 bytes; behind them the
// buffer has room for a much longer text to spill into, instead of over the scan's own memory.
constexpr std::size_t kPluginTextSpill = 16 * 1024;

// Asks the plug-in for one text (vendor, effect name or a parameter's name) in a cleared buffer;
// the text ends at the buffer's last byte whatever the plug-in writes, and maxBytes cuts it.
wxString RequestText(PluginEffect* effect, std::int32_t opcode, std::int32_t index = 0,
                     int maxBytes = kPluginTextBufferSize - 1)
{
    std::vector<char> buffer(kPluginTextBufferSize + kPluginTextSpill, 0);
    Dispatch(effect, opcode, index, 0, buffer.data());
    buffer[static_cast<std::size_t>(maxBytes)] = 0;
    return PluginText(buffer.data());
}
} // namespace

bool IsPluginFileName(const wxString& path)
{
    return wxFileName(path).GetExt() == kPluginExtension;
}

void CVSTPluginExaminer::Examine(const wxString& folder, IPluginHost* host)
{
    Preferences().pluginsEnumeratedOK = 0;
    SavePreferences();

    m_plugins.clear();
    m_enteredFolders.clear();
    m_pHost = host;

    {
        // A missing or unreadable folder simply holds no plug-ins: no error box.
        const wxLogNull quiet;
        wxDir dir;
        if (!folder.empty() && wxDir::Exists(folder) && dir.Open(folder) && EnterFolder(folder))
            dir.Traverse(*this, kPluginFilePattern, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    }

    Preferences().pluginsEnumeratedOK = 1;
    SavePreferences();
}

wxDirTraverseResult CVSTPluginExaminer::OnFile(const wxString& path)
{
    if (IsPluginFileName(path))
    {
        try
        {
            ExaminePlugin(path);
        }
        catch (...)
        {
            // One plug-in's failure must not end the scan of the others.
        }
    }
    return wxDIR_CONTINUE;
}

wxDirTraverseResult CVSTPluginExaminer::OnDir(const wxString& path)
{
    return EnterFolder(path) ? wxDIR_CONTINUE : wxDIR_IGNORE;
}

bool CVSTPluginExaminer::EnterFolder(const wxString& path)
{
    char resolved[PATH_MAX];
    if (realpath(path.fn_str(), resolved) == nullptr)
        return true; // wxDir's own open then decides
    return m_enteredFolders.insert(resolved).second;
}

void CVSTPluginExaminer::ExaminePlugin(const wxString& path)
{
    Preferences().lastPluginEnumerated = path;
    SavePreferences();
    if (m_pHost)
        m_pHost->ExaminingPlugin(path);

    PluginBundle bundle = LoadPluginBundle(path);
    if (bundle == nullptr)
        return;
    PluginEntryPoint entryPoint = FindPluginEntryPoint(bundle);
    PluginEffect* effect = entryPoint ? entryPoint(PluginHostCallback) : nullptr;
    if (effect == nullptr || effect->magic != kPluginEffectMagic || effect->dispatcher == nullptr)
    {
        UnloadPluginBundle(bundle);
        return;
    }
    // From here on the library stays loaded: the effect's code has run and may have left
    // anything behind (threads, handlers) that unloading would pull from under it.

    if (Dispatch(effect, ePluginGetVSTVersion) <= 1)
    {
        Dispatch(effect, ePluginClose);
        return;
    }

    Dispatch(effect, ePluginOpen);
    Dispatch(effect, ePluginSetBlockSizeAndSampleRate, 0, kHostBlockSize, nullptr, kHostSampleRate);
    for (std::int32_t output = 0; output < effect->numOutputs; ++output)
        Dispatch(effect, ePluginConnectOutput, output, 1);
    Dispatch(effect, ePluginMainsChanged, 0, 1);

    CPluginData plugin;
    const wxFileName file(path);
    plugin.fileName = file.GetName();
    plugin.folder = file.GetPath(wxPATH_GET_VOLUME);
    plugin.vendorName = RequestText(effect, ePluginGetVendorString);
    plugin.effectName = RequestText(effect, ePluginGetEffectName);
    if (plugin.effectName.empty())
        plugin.effectName = plugin.fileName;

    CEditorApp& app = wxGetApp();
    for (std::int32_t index = 0; index < effect->numParams; ++index)
    {
        CPluginData::Param param;
        param.name = RequestText(effect, ePluginGetParamName, index, kMaxParamNameBytes);
        if (param.name.empty())
            continue; // the plug-in's own index stays with each named parameter
        param.shortName =
            app.GetAbbreviator().Abbreviate(param.name, app.GetMaxControlNameLength(), eAbbreviateCamelCase);
        param.index = index;
        plugin.params.push_back(param);
    }

    m_plugins.push_back(plugin);
    if (m_pHost)
        m_pHost->PluginExamined(m_plugins.back());

    Dispatch(effect, ePluginMainsChanged, 0, 0);
    Dispatch(effect, ePluginClose);
}
