/*
 * Replaces template-wide data and puts it back: Do saves the current value before writing the new
 * one, and Undo writes the saved value again. Undo therefore needs a Do before it. The commands
 * point to the data they change without owning it, so that data must outlive them.
 */
#include "model/TemplateDataCommands.h"

#include "model/EditorTemplate.h"
#include "model/ModelHost.h"
#include "model/ModelServices.h"

CEnableZonesCommand::CEnableZonesCommand(CEditorTemplate* target, bool on)
    : m_template(target),
      m_on(on)
{
}

void CEnableZonesCommand::Do()
{
    if (!m_template)
        return;
    // Saved rather than derived from m_on: undoing an enable on zones that were already on leaves
    // them on.
    m_old = m_template->GetZonesEnabled();
    m_template->SetZonesEnabled(m_on);
}

void CEnableZonesCommand::Undo()
{
    if (m_template)
        m_template->SetZonesEnabled(m_old);
}

wxString CEnableZonesCommand::GetName() const
{
    return wxString(m_on ? "Enable" : "Disable") + " Keyboard Zones";
}

CSetKeyboardZoneCommand::CSetKeyboardZoneCommand(CKeyboardZone& zone, const CKeyboardZone& newZone)
    : m_zone(zone),
      m_new(newZone)
{
}

void CSetKeyboardZoneCommand::Do()
{
    // Must precede the assignment below, or Undo would restore the new zone.
    m_old = m_zone;
    m_zone = m_new;
}

void CSetKeyboardZoneCommand::Undo() { m_zone = m_old; }

CSetTemplateLocalsCommand::CSetTemplateLocalsCommand(CTemplateLocalData* data, const CTemplateLocalData& newData)
    : m_data(data),
      m_new(newData)
{
}

void CSetTemplateLocalsCommand::Do()
{
    if (!m_data)
        return;
    m_old = *m_data;
    *m_data = m_new;
}

void CSetTemplateLocalsCommand::Undo()
{
    if (m_data)
        *m_data = m_old;
}

// The argument is ignored, so the template is selected again after an undo and a redo alike.
bool CSetTemplateLocalsCommand::Refresh(bool)
{
    GetModelHost().ReselectCurrentTemplate();
    return false;
}

CSetTemplateGroupsCommand::CSetTemplateGroupsCommand(CTemplateGroupData* groups, const CTemplateGroupData& newGroups)
    : m_groups(groups),
      m_new(newGroups)
{
}

void CSetTemplateGroupsCommand::Do()
{
    if (!m_groups)
        return;
    m_old = *m_groups;
    *m_groups = m_new;
}

void CSetTemplateGroupsCommand::Undo()
{
    if (m_groups)
        *m_groups = m_old;
}
