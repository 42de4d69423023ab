#pragma once

#include <cstddef>
#include <vector>

#include <wx/string.h>

#include "model/BulkEntry.h"
#include "model/SysExStream.h"

class CBaseControlState;
class CKeyboardZone;
class CPluginData;
class CTemplateGroupData;
class CTemplateLocalData;
class ICommand;

// One open template: the base of the template class of every unit kind. Holds what all kinds
// share: the file name, the imported control states, the undo/redo history, and the last loaded
// message with the bits the editor does not reproduce, which are written back at save.
class CEditorTemplate : public IBulkEntry
{
public:
    CEditorTemplate();
    CEditorTemplate(const CEditorTemplate&) = delete;
    CEditorTemplate& operator=(const CEditorTemplate&) = delete;
    ~CEditorTemplate() override;

    // --- IBulkEntry ---------------------------------------------------------------------------
    bool FromSysEx(const CSysExStream& stream, std::size_t& position) override;
    CSysExStream ToSysEx() override;
    void SetTemplateNumber(int number) override;
    void SetBulkFlag(bool bulk) override;
    wxString GetFileName() override;
    void SetFileName(const wxString& fileName) override;

    // --- Unit-specific shape ------------------------------------------------------------------
    virtual bool GetZonesEnabled() = 0;
    virtual void SetZonesEnabled(bool enabled) = 0;
    virtual CKeyboardZone* GetKeyboardZone(int index);
    virtual CTemplateLocalData& GetLocalData() = 0;
    virtual CTemplateGroupData* GetGroupData() = 0;
    virtual CSysExHeader& GetSysExHeader() = 0;
    virtual void ImportPluginData(const CPluginData& plugin);
    virtual bool ConvertFrom(CEditorTemplate& other);
    virtual void AppendImportedControls(CEditorTemplate& other);
    virtual int GetLastControlIndex() = 0;
    virtual bool HasControl(int index);
    virtual void ValidateControls();
    virtual CBaseControlState* GetControlState(int index) = 0;
    virtual int GetNextControlIndex(int index, bool forward);
    virtual void Assign(CEditorTemplate& other);
    // The unit's own message format.
    virtual bool ParseSysEx(const CSysExStream& stream, std::size_t& position) = 0;
    virtual CSysExStream BuildSysEx() = 0;
    virtual void ImportControls(CEditorTemplate& other);

    bool ContainsControlState(const CBaseControlState& state);

    // --- Imported control states ----------------------------------------------------------------
    std::size_t GetImportedControlCount() const { return m_importedControls.size(); }
    CBaseControlState* GetImportedControl(std::size_t index);

    // --- Command history ------------------------------------------------------------------------
    void SubmitCommand(ICommand* command); // takes ownership
    void Undo();
    void Redo();
    bool CanUndo() const { return m_currentIndex >= 0; }
    bool CanRedo() const { return m_currentIndex < static_cast<int>(m_history.size()) - 1; }
    wxString GetUndoName() const;
    wxString GetRedoName() const;
    void MarkSaved(bool saved);
    bool IsSaved() const;
    void ClearHistory();
    void ResetHistory();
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
    std::vector<ICommand*> m_history;                   // owned
    int m_currentIndex = -1;
    int m_savedIndex = -1;
    bool m_bSaved = true;
    bool m_bNamed = false;
    CSysExStream m_rawBytes;
    CSysExStream m_mask;
};
