#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "model/BulkEntry.h"
#include "model/Command.h"
#include "model/SysExStream.h"

class CBaseControlState;
class CKeyboardZone;
class CPluginData;
class CTemplateGroupData;
class CTemplateLocalData;

// One open template: the base of the template class of every unit kind. Holds what all kinds
// share: the file name, the imported control states, the undo/redo history, and the last loaded
// message with the bits the editor does not reproduce, which are written back at save.
//
// A unit's class supplies its shape (control states by index, local data, groups, header) and its
// message format: ParseSysEx and BuildSysEx, and GetReservedBits for the bits its format never
// writes. FromSysEx and ToSysEx wrap the format so that what the editor does not model survives a
// load and a save.
class CEditorTemplate : public IBulkEntry
{
public:
    CEditorTemplate();
    CEditorTemplate(const CEditorTemplate&) = delete;
    CEditorTemplate& operator=(const CEditorTemplate&) = delete;
    ~CEditorTemplate() override;

    // --- IBulkEntry ---------------------------------------------------------------------------
    // ParseSysEx; on success keeps the whole stream as the raw bytes and, per byte, the bits that
    // BuildSysEx does not give back as the mask. On failure raw bytes and mask stay as they were.
    bool FromSysEx(const CSysExStream& stream, std::size_t& position) override;
    // BuildSysEx merged with the last loaded message: a byte whose encoding is what it was at load
    // is written as loaded; a changed byte is the fresh one with the loaded reserved bits. The
    // framing bytes are always fresh. A message of another size than the loaded one is the fresh
    // message.
    CSysExStream ToSysEx() override;
    void SetTemplateNumber(int number) override;
    void SetBulkFlag(bool bulk) override;
    // The file name when the user chose it; otherwise the title, with every character other than
    // letters, digits, blank, "-", "." and "_" turned into "_", and ".syx".
    wxString GetFileName() override;
    void SetFileName(const wxString& fileName) override;

    // --- Unit-specific shape ------------------------------------------------------------------
    virtual bool GetZonesEnabled() = 0;
    virtual void SetZonesEnabled(bool enabled) = 0;
    // None here; units with zones answer theirs.
    virtual CKeyboardZone* GetKeyboardZone(int index);
    virtual CTemplateLocalData& GetLocalData() = 0;
    virtual CTemplateGroupData* GetGroupData() = 0;
    virtual CSysExHeader& GetSysExHeader() = 0;
    // Names the template after the plug-in, imports one state per parameter and links the fixed
    // controls to the parameters in order; tells the user how many found no control.
    virtual void ImportPluginData(const CPluginData& plugin);
    // Carries another unit's template into this one: names, zones (units with zones), the
    // supported controls as imported states, placed on the fixed controls that accept them.
    virtual bool ConvertFrom(CEditorTemplate& other);
    // Appends every imported state of other (copies, no equality test).
    virtual void AppendImportedControls(CEditorTemplate& other);
    virtual int GetLastControlIndex() = 0;
    // True here: every index up to GetLastControlIndex is a control.
    virtual bool HasControl(int index);
    // Gives every fixed control its continuous flag and clamps it; tells the user and marks the
    // template modified when a value moved.
    virtual void ValidateControls();
    virtual CBaseControlState* GetControlState(int index) = 0;
    // The next index for Tab (forward) and Shift+Tab, wrapping at both ends.
    virtual int GetNextControlIndex(int index, bool forward);
    // Becomes a copy of other through its message (raw bytes and mask included) with an empty
    // history, unsaved and unnamed.
    virtual void Assign(CEditorTemplate& other);
    // ToSysEx with the application's bulk stream mode off: the complete message even of a
    // whole-bank unit, as Assign copies it.
    CSysExStream ToCompleteSysEx();
    // The unit's own message format.
    virtual bool ParseSysEx(const CSysExStream& stream, std::size_t& position) = 0;
    virtual CSysExStream BuildSysEx() = 0;
    // The message of BuildSysEx, written into message (whatever it held), so that a caller that
    // builds messages again and again reuses its room. Here: BuildSysEx's result assigned.
    virtual void BuildSysExInto(CSysExStream& message);
    // Copies the states of other (up to its first missing one) that this unit supports into the
    // imported states, once each, with names shortened to this unit's length; tells the user when
    // some could not be taken.
    virtual void ImportControls(CEditorTemplate& other);
    // The bits of the message byte at position that no field of the unit's format writes
    // (reserved bits): ToSysEx keeps them from the loaded byte even where the byte was edited.
    // None here.
    virtual unsigned char GetReservedBits(std::size_t position) const;

    // Whether one of the fixed controls holds a state equal to this one.
    bool ContainsControlState(const CBaseControlState& state);
    // Whether this very state (not an equal one) is one of this template's, fixed or imported: an
    // edit bound to a state of another template must not go into this template's history.
    bool HoldsControlState(const CBaseControlState* state);

    // --- Imported control states ----------------------------------------------------------------
    std::size_t GetImportedControlCount() const { return m_importedControls.size(); }
    // Null when index is out of range.
    CBaseControlState* GetImportedControl(std::size_t index);

    // --- Command history ------------------------------------------------------------------------
    // Does the command, drops the redo tail and records the command. Only when a tail was dropped
    // the command's Refresh is asked (and the control settings window hidden when it says false).
    // Then refreshes the frame.
    void SubmitCommand(std::unique_ptr<ICommand> command);
    // Both do nothing when there is nothing to undo (redo); otherwise they ask the command's
    // Refresh, refresh the frame and give the main frame the keyboard focus.
    void Undo();
    void Redo();
    bool CanUndo() const { return m_currentIndex >= 0; }
    bool CanRedo() const { return m_currentIndex < static_cast<int>(m_history.size()) - 1; }
    // "No command" when there is none.
    wxString GetUndoName() const;
    wxString GetRedoName() const;
    // The current position is the saved one; false marks the template modified until the next
    // MarkSaved(true).
    void MarkSaved(bool saved);
    bool IsSaved() const;
    // Deletes every command; the saved position is kept.
    void ClearHistory();
    // Deletes every command and forgets the saved position: unsaved and unnamed.
    void ResetHistory();
    // Tells the main frame the Undo and Redo enabling, and refreshes its title, Template menu and
    // drawing.
    void UpdateFrame();
    int GetHistoryIndex() const { return m_currentIndex; }
    std::size_t GetHistorySize() const { return m_history.size(); }

    // --- Flags ----------------------------------------------------------------------------------
    bool IsNew() const { return m_bNew; }
    bool IsNamed() const { return m_bNamed; }
    void SetNamed(bool named) { m_bNamed = named; }

    // --- The last loaded message --------------------------------------------------------------
    const CSysExStream& GetRawBytes() const { return m_rawBytes; }
    const CSysExStream& GetMask() const { return m_mask; }

protected:
    wxString m_fileName;
    bool m_bNew = false;
    std::vector<CBaseControlState*> m_importedControls; // owned
    std::vector<std::unique_ptr<ICommand>> m_history;
    int m_currentIndex = -1;
    int m_savedIndex = -1;
    bool m_bSaved = true;
    bool m_bNamed = false;
    CSysExStream m_rawBytes; // the message of the last successful FromSysEx
    CSysExStream m_mask;     // per raw byte, the bits BuildSysEx did not give back at load
};
