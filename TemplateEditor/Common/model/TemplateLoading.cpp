/*
 * Turns a template message into the edition's own template object and reports the bits the editor
 * could not reproduce. The detected kind picks the path: a message of the own kind is decoded
 * straight into the target, while another kind goes through a temporary template and ConvertFrom.
 * The target's mask drives the logging, which writes it below the user's state folder before
 * handing the host that file's path.
 */
#include "model/TemplateLoading.h"

#include <memory>

#include <wx/filefn.h>
#include <wx/utils.h>

#include "model/DeviceProfile.h"
#include "model/EditorTemplate.h"
#include "model/ModelHost.h"
#include "model/ModelServices.h"
#include "model/PrivateFile.h"
#include "model/TemplateFactory.h"
#include "model/TemplateTypeDetection.h"

namespace
{
const char* const kDataErrorKind = "Data Error";

// The user's state folder after the XDG rules: a relative $XDG_STATE_HOME is ignored.
wxString StateFolder()
{
    wxString folder;
    if (wxGetEnv("XDG_STATE_HOME", &folder) && folder.StartsWith("/"))
        return folder;
    return wxGetHomeDir() + "/.local/state";
}
} // namespace

bool LoadTemplateSysEx(const CSysExStream& message, CEditorTemplate& target, bool& converted)
{
    // Set before the first test, so the early false returns below also leave it true.
    converted = true;
    const eDeviceType kind = DetectTemplateType(message);
    std::size_t position = 0;
    if (kind == GetDeviceProfile().GetDeviceType())
    {
        converted = false;
        const bool decoded = target.FromSysEx(message, position);
        LogTemplateDataErrors(target);
        target.ValidateControls();
        return decoded;
    }

    // The temporary is destroyed on return, so the target must not keep pointers into it after
    // ConvertFrom.
    const std::unique_ptr<CEditorTemplate> source(CreateTemplateOfKind(kind));
    if (!source || !source->FromSysEx(message, position))
        return false;
    LogTemplateDataErrors(target);
    target.ConvertFrom(*source);
    target.ValidateControls();
    return true;
}

void LogTemplateDataErrors(CEditorTemplate& target)
{
    const CSysExStream& mask = target.GetMask();
    // A mask of zeros ends here without touching the disk, so a file from an earlier load stays in
    // place.
    if (!mask.HasNonNullByte())
        return;
    const wxString path = GetDataErrorFilePath();
    // Held in a local because data() points into this buffer and must outlive the write.
    const wxCharBuffer name = path.fn_str();
    if (name.data() == nullptr || !WritePrivateFile(name.data(), mask))
        return;
    IModelHost& host = GetModelHost();
    // Asked only after the write: with reports turned off the file is still there, but the host is
    // not told.
    if (host.ShouldSendErrorsHome())
        host.ReportProblem(GetDataErrorMessage(), path, kDataErrorKind);
}

wxString GetDataErrorFilePath()
{
    const wxString title = GetDeviceProfile().GetAppTitle();
    return StateFolder() + "/" + title + "/" + title + "SyxDiff.bin";
}

wxString GetDataErrorMessage()
{
    return "This template contains settings which cannot be processed properly.\n\n"
           "These settings will not be modified, so you can send this template back\n"
           "to your " +
           GetDeviceProfile().GetProductName() +
           " without corrupting it.\n\n"
           "To avoid seeing this message again, uncheck \"Send template data errors to Orvanta\"\n"
           "in the preferences dialog.";
}
