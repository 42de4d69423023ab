#pragma once

#include "view/DevicePanel.h"

struct CWidgetPlace;

// The panel of the Trivex QX Vento: the unit's 72 drawn controls (edition/TrivexQXVentoLayout.h)
// and its listen and send switches on the background picture, bound to the current template.
class CTrivexQXVentoPanel : public CDevicePanel
{
public:
    CTrivexQXVentoPanel();
    ~CTrivexQXVentoPanel() override;

    // Empties the selection, hides the settings window and builds the widgets anew, each bound to
    // the template's state of its index.
    void SetTemplate(CEditorTemplate* editorTemplate) override;
    CEditorTemplate* GetTemplate() override { return m_pTemplate; }
    // The widgets of the layout, in its order, with the client size and the switches.
    virtual void CreateControls();

private:
    void AddControl(const CWidgetPlace& place);

    CEditorTemplate* m_pTemplate = nullptr; // not owned
};
