#pragma once

#include <array>
#include <cstddef>

#include <wx/string.h>

#include "model/TrivexQXTemplate.h"

class IBulkEntry;

// The template memory of the unit as a bank of bulk-dump entries, one per memory slot: what the
// bulk-dump dialog receives, loads from files, reorders, clears and sends back. Operations that
// take an index do nothing (GetEntry gives null, the others false) for an index outside
// 0 to GetCount() - 1.
class ITemplateBank
{
public:
    virtual ~ITemplateBank() = default;

    // Every entry to a new template numbered with its slot, bulk flag set.
    virtual void InitDefaults() = 0;
    virtual int GetCount() = 0;
    // Entry index becomes a copy of the given entry, numbered index, bulk flag set, and the bank is
    // modified. False, with the entry and the flag as they were, when the given entry's message is
    // not a template of the bank's kind.
    virtual bool SetEntry(IBulkEntry* entry, int index) = 0;
    virtual IBulkEntry* GetEntry(int index) = 0;
    // Entry index to a new template numbered index, bulk flag set; the bank is modified.
    virtual void ClearEntry(int index) = 0;
    // The two entries change places, each keeping its slot's number; the bank is modified.
    virtual void SwapEntries(int a, int b) = 0;
    virtual bool IsModified() = 0;
    virtual void SetModified(bool modified) = 0;
    // Kept for the bank's user, which sets and reads it; the bank never changes it.
    virtual bool IsValid() = 0;
    virtual void SetValid(bool valid) = 0;
    // Decodes the template message found in the bulk dump file at offset (the first 0xF0 at or
    // after it; a file that cannot be a bulk dump is not read, see model/InputFile.h) into entry index and advances offset to the byte after that message, for the next entry
    // (one message size on, in a file whose messages stand back to back). The entry keeps the number and bulk flag its
    // message carried; the modified flag is not touched. False, with entry and offset as they
    // were, when no template of the bank's kind stands there.
    virtual bool LoadEntryFromFile(int index, const wxString& path, std::size_t& offset) = 0;
};

// The bank of this edition: the 40 Trivex QX templates of the unit's memory, slot i numbered i.
class CTemplateBank : public ITemplateBank
{
public:
    static constexpr int kNumEntries = 40;

    // Both flags false, every entry a new template of its slot.
    CTemplateBank();
    CTemplateBank(const CTemplateBank&) = delete;
    CTemplateBank& operator=(const CTemplateBank&) = delete;

    void InitDefaults() override;
    int GetCount() override { return kNumEntries; }
    bool SetEntry(IBulkEntry* entry, int index) override;
    IBulkEntry* GetEntry(int index) override;
    void ClearEntry(int index) override;
    void SwapEntries(int a, int b) override;
    bool IsModified() override { return m_modified; }
    void SetModified(bool modified) override { m_modified = modified; }
    bool IsValid() override { return m_valid; }
    void SetValid(bool valid) override { m_valid = valid; }
    bool LoadEntryFromFile(int index, const wxString& path, std::size_t& offset) override;

private:
    static bool IsIndex(int index) { return index >= 0 && index < kNumEntries; }
    CTrivexQXTemplate& Entry(int index) { return m_entries[static_cast<std::size_t>(index)]; }
    // Entry index as a new template would be, numbered index, bulk flag set.
    void ResetEntry(int index);
    // Entry index := a copy of a template decoded from the message, with an empty history; false,
    // with the entry as it was, when the message is not a template of the bank's kind.
    bool TakeMessage(const CSysExStream& message, int index);
    // Entry index := a copy of source (through its message); false when that message is not a
    // template of the bank's kind.
    bool CopyIntoEntry(CEditorTemplate& source, int index);

    bool m_modified = false;
    bool m_valid = false;
    std::array<CTrivexQXTemplate, kNumEntries> m_entries;
    // The message of a new template with the bulk flag set, and its header, which ResetEntry
    // numbers for each slot.
    CSysExStream m_newTemplateMessage;
    CSysExHeader m_newTemplateHeader{CTrivexQXSysExHeader()};
};
