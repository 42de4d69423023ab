#pragma once

#include "model/Command.h"
#include "model/KeyboardZone.h"
#include "model/TemplateGroupData.h"
#include "model/TemplateLocalData.h"

class CEditorTemplate;

// The commands that replace template-wide data: the zones switch, one keyboard zone, the template
// settings and the port groups. Each hides the settings window after Undo and Redo.

class CEnableZonesCommand : public ICommand
{
public:
    CEnableZonesCommand(CEditorTemplate* target, bool on);

    void Do() override;
    void Undo() override;
    bool Refresh(bool) override { return false; }
    wxString GetName() const override;

private:
    CEditorTemplate* const m_template;
    const bool m_on;
    bool m_old = false;
};

// Replaces a whole zone.
class CSetKeyboardZoneCommand : public ICommand
{
public:
    CSetKeyboardZoneCommand(CKeyboardZone& zone, const CKeyboardZone& newZone);

    void Do() override;
    void Undo() override;
    bool Refresh(bool) override { return false; }
    wxString GetName() const override { return "Edit Keyboard Zone"; }

private:
    CKeyboardZone& m_zone;
    const CKeyboardZone m_new;
    CKeyboardZone m_old;
};

// Replaces the template's settings and both names. Refresh has the main frame select its current
// template again, which brings the panel, title, menus and auto-complete words up to date.
class CSetTemplateLocalsCommand : public ICommand
{
public:
    CSetTemplateLocalsCommand(CTemplateLocalData* data, const CTemplateLocalData& newData);

    void Do() override;
    void Undo() override;
    bool Refresh(bool undone) override;
    wxString GetName() const override { return "Edit Template Settings"; }

private:
    CTemplateLocalData* const m_data;
    const CTemplateLocalData m_new;
    CTemplateLocalData m_old;
};

// Replaces the common and keyboard (program) groups, all 14 entries.
class CSetTemplateGroupsCommand : public ICommand
{
public:
    CSetTemplateGroupsCommand(CTemplateGroupData* groups, const CTemplateGroupData& newGroups);

    void Do() override;
    void Undo() override;
    bool Refresh(bool) override { return false; }
    wxString GetName() const override { return "Edit Port Groups"; }

private:
    CTemplateGroupData* const m_groups;
    const CTemplateGroupData m_new;
    CTemplateGroupData m_old;
};
