/*
 * Loads, saves, converts and edits a template. FromSysEx keeps the loaded bytes with a mask of the
 * bits the editor does not reproduce, and ToSysEx uses both to give unedited bytes back as they
 * were loaded. Imports collect control states in a list that the template owns and fit what they
 * can onto the fixed controls. Edits run through SubmitCommand, Undo and Redo, which keep
 * m_currentIndex on the last command done, or -1 for none; the saved mark is compared with that
 * index.
 */
#include "model/EditorTemplate.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include <wx/defs.h>

#include "model/BaseControlState.h"
#include "model/DeviceProfile.h"
#include "model/KeyboardZone.h"
#include "model/ModelHost.h"
#include "model/ModelServices.h"
#include "model/PlacedControl.h"
#include "model/PluginData.h"
#include "model/StringAbbreviator.h"
#include "model/SysExHeader.h"
#include "model/TemplateLocalData.h"

namespace
{
const int kNumKeyboardZones = 4;

const char* const kNoCommandName = "No command";

const char* const kClampedNotice =
    "This template contained controls with settings outside their range.  These settings have "
    "been clamped inside the range of the control.";

const char* const kDroppedControlsNotice =
    "This template contains controls which will not work with this hardware.\n\n"
    "These controls will not be loaded.";

const char* const kUnmappedParametersNotice =
    "Too many parameters - %d were not mapped out of a total of %d.\n\n"
    "You can map the other parameters by right-clicking on a control and choosing \"Imported "
    "Controls\".  The menu shows all the parameters from the plugin - those which have been "
    "assigned to the template have a check mark next to them.";

const std::size_t kWordSize = sizeof(std::uint64_t);
const std::uint64_t kHighBits = 0x8080808080808080ull; // bit 7 of each byte of a word

// Copies instead of casting the pointer, because the bytes need not be aligned for a 64-bit read.
// Byte order does not matter, since words are only combined bit by bit, compared and stored back.
std::uint64_t LoadWord(const unsigned char* bytes)
{
    std::uint64_t word;
    std::memcpy(&word, bytes, kWordSize);
    return word;
}

// bytes[i] := the masking rule's byte for loaded[i] XOR bytes[i]: the bits where the two differ.
// Eight bytes at a time where no difference has bit 7 set.
void StoreMaskedDifference(const unsigned char* loaded, unsigned char* bytes, std::size_t count)
{
    std::size_t i = 0;
    // The bound is written as a sum because count - kWordSize would wrap round for fewer than
    // eight bytes.
    for (; i + kWordSize <= count; i += kWordSize)
    {
        const std::uint64_t difference = LoadWord(loaded + i) ^ LoadWord(bytes + i);
        if ((difference & kHighBits) == 0)
        {
            std::memcpy(bytes + i, &difference, kWordSize);
            continue;
        }
        for (std::size_t k = i; k < i + kWordSize; ++k)
            bytes[k] = CSysExStream::Masked(static_cast<unsigned char>(loaded[k] ^ bytes[k]));
    }
    for (; i < count; ++i)
        bytes[i] = CSysExStream::Masked(static_cast<unsigned char>(loaded[i] ^ bytes[i]));
}

// The host's bulk stream mode off while it lives, then back as it was: a template of a whole-bank
// unit writes and reads complete messages meanwhile.
class BulkStreamModeOff
{
public:
    // m_wasOn is read through m_host, so m_host must stay declared first. Guards can nest: the
    // inner one restores "off", the outer one the original mode.
    BulkStreamModeOff() : m_host(GetModelHost()), m_wasOn(m_host.IsBulkStreamMode()) { m_host.SetBulkStreamMode(false); }
    ~BulkStreamModeOff() { m_host.SetBulkStreamMode(m_wasOn); }
    // A copy would restore the mode a second time, at a moment when it may rightly be different.
    BulkStreamModeOff(const BulkStreamModeOff&) = delete;
    BulkStreamModeOff& operator=(const BulkStreamModeOff&) = delete;

private:
    IModelHost& m_host;
    const bool m_wasOn;
};

// Accepts ASCII letters and digits only, so an accented letter also becomes an underscore in a
// file name.
bool IsFileNameChar(wxUniChar c)
{
    return c == ' ' || c == '-' || c == '.' || c == '_' || (c >= '0' && c <= '9') ||
           (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
} // namespace

CEditorTemplate::CEditorTemplate()
{
    MarkSaved(true);
}

CEditorTemplate::~CEditorTemplate()
{
    // The commands go before the states deleted below, so that none outlives a state it may refer
    // to.
    ClearHistory();
    for (CBaseControlState* state : m_importedControls)
        delete state;
}

// --- Loading and saving ---------------------------------------------------------------------------

bool CEditorTemplate::FromSysEx(const CSysExStream& stream, std::size_t& position)
{
    // A failed parse leaves the previous raw bytes and mask in place.
    if (!ParseSysEx(stream, position))
        return false;
    m_rawBytes = stream;
    // The message the editor would write for what it just read, straight into the mask's room;
    // where it is shorter than the loaded one, the editor reproduces none of the bits.
    BuildSysExInto(m_mask);
    m_mask.Resize(m_rawBytes.size());
    StoreMaskedDifference(m_rawBytes.data(), m_mask.data(), m_mask.size());
    return true;
}

void CEditorTemplate::BuildSysExInto(CSysExStream& message)
{
    message = BuildSysEx();
}

// Loaded XOR mask gives the byte the editor encoded at load. With loaded 0x45 and mask 0x04 that
// is 0x41: a fresh 0x41 means no edit and is saved as 0x45, while a fresh 0x42 is an edit and
// stands, apart from reserved bits.
CSysExStream CEditorTemplate::ToSysEx()
{
    CSysExStream merged = BuildSysEx();
    // Bytes are matched by offset, which only makes sense for equal lengths; otherwise the fresh
    // encoding is used alone. The empty test also protects the size() - 1 below.
    if (merged.size() != m_rawBytes.size() || merged.size() != m_mask.size() || merged.empty())
        return merged;

    // The framing bytes are always fresh, so a message loaded with a wrong closing byte is saved
    // valid; a loaded byte with bit 7 set never stands inside a message.
    const std::size_t last = merged.size() - 1;
    const unsigned char* const loaded = m_rawBytes.data();
    const unsigned char* const mask = m_mask.data();
    unsigned char* const fresh = merged.data();
    auto mergeByte = [&](std::size_t i) {
        const unsigned char encodedAtLoad = static_cast<unsigned char>(loaded[i] ^ mask[i]);
        if (fresh[i] == encodedAtLoad && loaded[i] < 0x80)
        {
            fresh[i] = loaded[i]; // not edited: exactly as loaded, unmodelled bits included
        }
        else
        {
            // Edited: the fresh encoding decides every bit a field writes.
            const unsigned char reserved = GetReservedBits(i) & 0x7F;
            // With 0x30 reserved, a fresh 0x42 and a loaded 0x15 give 0x42 | 0x10 = 0x52.
            fresh[i] = CSysExStream::Masked(static_cast<unsigned char>((fresh[i] & ~reserved) | (loaded[i] & reserved)));
        }
    };
    // Eight bytes at a time where none was edited (the usual case), byte by byte elsewhere.
    std::size_t i = 1;
    for (; i + kWordSize <= last; i += kWordSize)
    {
        const std::uint64_t loadedWord = LoadWord(loaded + i);
        // This is mergeByte's test for eight bytes at once. The two must stay equivalent, or the
        // result would depend on where a word starts.
        if (LoadWord(fresh + i) == (loadedWord ^ LoadWord(mask + i)) && (loadedWord & kHighBits) == 0)
        {
            std::memcpy(fresh + i, loaded + i, kWordSize);
            continue;
        }
        for (std::size_t k = i; k < i + kWordSize; ++k)
            mergeByte(k);
    }
    for (; i < last; ++i)
        mergeByte(i);
    fresh[0] = CSysExStream::Masked(fresh[0]);
    fresh[last] = CSysExStream::Masked(fresh[last]);
    return merged;
}

unsigned char CEditorTemplate::GetReservedBits(std::size_t) const
{
    // With no reserved bits, an edited byte comes wholly from the fresh encoding.
    return 0;
}

void CEditorTemplate::SetTemplateNumber(int number)
{
    GetSysExHeader().SetTemplateNumber(number);
}

void CEditorTemplate::SetBulkFlag(bool bulk)
{
    GetSysExHeader().SetBulkFlag(bulk);
}

wxString CEditorTemplate::GetFileName()
{
    // A stored name counts only while m_bNamed is set. Otherwise the title supplies it: "Bass/Pad
    // 1" becomes "Bass_Pad 1.syx".
    if (m_bNamed && !m_fileName.empty())
        return m_fileName;
    wxString name;
    for (wxUniChar c : GetTitle())
        name += IsFileNameChar(c) ? c : wxUniChar('_');
    return name + ".syx";
}

void CEditorTemplate::SetFileName(const wxString& fileName)
{
    // Does not set m_bNamed, so on its own this does not change what GetFileName returns for an
    // unnamed template.
    m_fileName = fileName;
}

// --- Shape ----------------------------------------------------------------------------------------

CKeyboardZone* CEditorTemplate::GetKeyboardZone(int)
{
    // Callers must expect null, as ConvertFrom does.
    return nullptr;
}

bool CEditorTemplate::HasControl(int)
{
    return true;
}

int CEditorTemplate::GetNextControlIndex(int index, bool forward)
{
    // Wraps at both ends: with a last index of 7, forward from 7 gives 0 and back from 0 gives 7.
    // Indexes that HasControl rejects are not skipped.
    const int last = GetLastControlIndex();
    if (forward)
        return index < last ? index + 1 : 0;
    return index > 0 ? index - 1 : last;
}

bool CEditorTemplate::ContainsControlState(const CBaseControlState& state)
{
    for (int i = 0; i <= GetLastControlIndex(); ++i)
    {
        if (!HasControl(i))
            continue;
        // Compares by value, so an equal state at another address counts as contained.
        const CBaseControlState* held = GetControlState(i);
        if (held && *held == state)
            return true;
    }
    return false;
}

bool CEditorTemplate::HoldsControlState(const CBaseControlState* state)
{
    if (state == nullptr)
        return false;
    // Compares addresses, not contents, and also searches the imported states, which
    // ContainsControlState leaves out.
    for (int i = 0; i <= GetLastControlIndex(); ++i)
        if (GetControlState(i) == state)
            return true;
    return std::find(m_importedControls.begin(), m_importedControls.end(), state) != m_importedControls.end();
}

CBaseControlState* CEditorTemplate::GetImportedControl(std::size_t index)
{
    // The template keeps ownership of the returned state and deletes it in its destructor.
    return index < m_importedControls.size() ? m_importedControls[index] : nullptr;
}

// --- Controls -------------------------------------------------------------------------------------

void CEditorTemplate::ValidateControls()
{
    IDeviceProfile& profile = GetDeviceProfile();
    IModelHost& host = GetModelHost();
    bool clamped = false;
    for (int i = 0; i <= GetLastControlIndex(); ++i)
    {
        CBaseControlState* state = GetControlState(i);
        if (!state)
            continue;
        // The kind comes from the unit's profile and is set first, so the clamp works on a state
        // that already has it.
        state->SetContinuous(profile.IsContinuousControl(i));
        // ClampValue stands on the left of || so that it runs for every state, even after one has
        // been clamped.
        clamped = state->ClampValue() || clamped;
    }
    if (clamped)
    {
        // One notice covers all the clamped controls. The template then counts as unsaved, since
        // it no longer matches what was loaded.
        host.ShowMessage(kClampedNotice, wxOK);
        MarkSaved(false);
    }
}

void CEditorTemplate::ImportControls(CEditorTemplate& other)
{
    IDeviceProfile& profile = GetDeviceProfile();
    IModelHost& host = GetModelHost();
    bool dropped = false;
    for (int i = 0; i <= other.GetLastControlIndex(); ++i)
    {
        const CBaseControlState* source = other.GetControlState(i);
        if (!source)
            break;
        if (source->GetType() == eMIDIDisabled)
            continue;
        if (!profile.IsMessageTypeSupported(source->GetType()))
        {
            dropped = true;
            continue;
        }
        // The renaming below works on a copy, so the other template keeps its own names.
        CBaseControlState copy(*source);
        const wxString sourceName = source->GetName();
        const wxString shortName =
            host.GetAbbreviator().Abbreviate(sourceName, profile.GetMaxControlNameLength(), eAbbreviateCamelCase);
        copy.SetLongName(sourceName);
        copy.SetName(shortName);
        host.AddAutoCompletePhrase(sourceName);
        host.AddAutoCompletePhrase(shortName);

        // The comparison comes after the renaming because the held states were renamed too;
        // comparing the source itself could miss a duplicate.
        const bool alreadyImported =
            std::any_of(m_importedControls.begin(), m_importedControls.end(),
                        [&copy](const CBaseControlState* held) { return *held == copy; });
        if (!alreadyImported)
            m_importedControls.push_back(new CBaseControlState(copy));
    }
    if (dropped)
        host.ShowMessage(kDroppedControlsNotice, wxOK);
}

bool CEditorTemplate::ConvertFrom(CEditorTemplate& other)
{
    IDeviceProfile& profile = GetDeviceProfile();
    GetLocalData().SetName(other.GetLocalData().GetName());
    GetLocalData().SetMfrName(other.GetLocalData().GetMfrName());

    if (profile.HasKeyboardZones())
    {
        SetZonesEnabled(other.GetZonesEnabled());
        for (int zone = 0; zone < kNumKeyboardZones; ++zone)
        {
            const CKeyboardZone* theirs = other.GetKeyboardZone(zone);
            CKeyboardZone* mine = GetKeyboardZone(zone);
            if (theirs && mine)
                *mine = *theirs;
        }
    }

    // Must come before the loop below, which hands out the states that this call adds to the list.
    ImportControls(other);

    // Each fixed control, in order, takes the first remaining imported state it accepts.
    int index = 0;
    // The index advances only when a state is taken. If control 0 accepts only knobs and control 1
    // only buttons, then for button A, knob B and button C, A is refused by control 0, B goes to 0
    // and C to 1. A stays available in the imported list.
    for (CBaseControlState* imported : m_importedControls)
    {
        const int last = GetLastControlIndex();
        while (index <= last && !HasControl(index))
            ++index;
        if (index > last)
            break;
        // CanAssignState judges a placed control, so a temporary one is built around the index and
        // its state.
        CPlacedControl control(index);
        control.SetState(GetControlState(index));
        if (control.GetState() && profile.CanAssignState(&control, imported))
        {
            *control.GetState() = *imported;
            ++index;
        }
    }
    return true;
}

void CEditorTemplate::AppendImportedControls(CEditorTemplate& other)
{
    // Makes new states because each template deletes its own list. The other template must not be
    // this one, since the loop appends to the list it would be walking.
    for (const CBaseControlState* state : other.m_importedControls)
        m_importedControls.push_back(new CBaseControlState(*state));
}

void CEditorTemplate::ImportPluginData(const CPluginData& plugin)
{
    GetLocalData().SetName(plugin.fileName);
    GetLocalData().SetMfrName(plugin.vendorName);
    MarkSaved(false);
    // Drops the old file name, so GetFileName derives one from the title again.
    m_bNamed = false;

    int index = 0;
    int mapped = 0;
    for (const CPluginData::Param& param : plugin.params)
    {
        CBaseControlState* imported = new CBaseControlState;
        imported->SetPluginParam(param);
        // Every parameter joins the imported list, including those for which no fixed control is
        // left.
        m_importedControls.push_back(imported);

        const int last = GetLastControlIndex();
        while (index <= last && !HasControl(index))
            ++index;
        // Goes on instead of stopping, so the remaining parameters still reach the imported list.
        if (index > last)
            continue;
        if (CBaseControlState* state = GetControlState(index))
        {
            state->SetPluginParam(param);
            ++mapped;
        }
        ++index;
    }

    const int total = static_cast<int>(plugin.params.size());
    // With 40 parameters and 32 controls to take them, the notice reports 8 not mapped out of 40.
    if (mapped < total)
        GetModelHost().ShowMessage(wxString::Format(kUnmappedParametersNotice, total - mapped, total), wxOK);
}

void CEditorTemplate::Assign(CEditorTemplate& other)
{
    if (&other == this)
        return;
    // The other template must write a complete message, not a bank-stream entry.
    const BulkStreamModeOff completeMessages;
    // ToSysEx, unlike BuildSysEx, carries over the bits that the other template kept from its
    // loaded message. What the message does not hold is not copied.
    const CSysExStream message = other.ToSysEx();
    std::size_t position = 0;
    FromSysEx(message, position);
    // The old commands belong to the replaced contents, so undoing them would put stale states
    // back.
    ResetHistory();
}

CSysExStream CEditorTemplate::ToCompleteSysEx()
{
    // The guard lives until the message has been built, and the destructor then restores the
    // host's mode.
    const BulkStreamModeOff completeMessages;
    return ToSysEx();
}

// --- Command history ------------------------------------------------------------------------------

void CEditorTemplate::SubmitCommand(std::unique_ptr<ICommand> command)
{
    if (!command)
        return;
    command->Do();

    // Must be asked before the resize removes the tail. Suppose the save was at index 4 and two
    // undos led to 2: two new commands would reach index 4 again, and without clearing m_bSaved
    // the template would wrongly count as saved.
    const bool droppedTail = CanRedo();
    // The saved state was in the tail: nothing in the history leads back to it any more.
    if (droppedTail && m_savedIndex > m_currentIndex)
        m_bSaved = false;
    // Destroys the undone commands. With nothing done, m_currentIndex is -1 and the new size is 0.
    m_history.resize(static_cast<std::size_t>(m_currentIndex + 1));

    m_history.push_back(std::move(command));
    m_currentIndex = static_cast<int>(m_history.size()) - 1;

    // The settings window is refreshed here only when a redo tail was dropped; a command added at
    // the end leaves it alone.
    if (droppedTail && !m_history.back()->Refresh(false))
        GetModelHost().HideControlSettings();
    UpdateFrame();
}

void CEditorTemplate::Undo()
{
    if (!CanUndo())
        return;
    ICommand& command = *m_history[static_cast<std::size_t>(m_currentIndex)];
    command.Undo();
    // Moves before UpdateFrame, whose menu update depends on the new index. The command stays in
    // the history for Redo, so the reference remains valid.
    --m_currentIndex;
    IModelHost& host = GetModelHost();
    if (!command.Refresh(true))
        host.HideControlSettings();
    UpdateFrame();
    host.FocusMainFrame();
}

void CEditorTemplate::Redo()
{
    if (!CanRedo())
        return;
    // The command to redo sits just after the last one done, so the index moves first, the reverse
    // of Undo.
    ++m_currentIndex;
    ICommand& command = *m_history[static_cast<std::size_t>(m_currentIndex)];
    command.Do();
    IModelHost& host = GetModelHost();
    if (!command.Refresh(false))
        host.HideControlSettings();
    UpdateFrame();
    host.FocusMainFrame();
}

wxString CEditorTemplate::GetUndoName() const
{
    if (!CanUndo())
        return kNoCommandName;
    return m_history[static_cast<std::size_t>(m_currentIndex)]->GetName();
}

wxString CEditorTemplate::GetRedoName() const
{
    if (!CanRedo())
        return kNoCommandName;
    return m_history[static_cast<std::size_t>(m_currentIndex + 1)]->GetName();
}

void CEditorTemplate::MarkSaved(bool saved)
{
    // The mark follows the index: saved at 2, a further command makes 3 and unsaved, and undoing
    // it makes the template saved again. After MarkSaved(false) no undo can do that.
    m_savedIndex = m_currentIndex;
    m_bSaved = saved;
}

bool CEditorTemplate::IsSaved() const
{
    return m_bSaved && m_savedIndex == m_currentIndex;
}

void CEditorTemplate::ClearHistory()
{
    // Leaves the saved mark alone; ResetHistory resets it as well.
    m_history.clear();
    m_currentIndex = -1;
}

void CEditorTemplate::ResetHistory()
{
    ClearHistory();
    // Both indexes are now -1, so only the cleared m_bSaved makes the template count as unsaved.
    m_savedIndex = -1;
    m_bSaved = false;
    m_bNamed = false;
}

void CEditorTemplate::UpdateFrame()
{
    IModelHost& host = GetModelHost();
    // Call this after m_currentIndex and the history have settled, since the menu state is read
    // from them here.
    host.UpdateEditMenu(CanUndo(), CanRedo());
    host.UpdateTitle();
    host.UpdateTemplateMenu();
    host.InvalidateFrame();
}
