// The keyboard-zone strip of units with zones, on a panel whose layout shows the keyboard: the
// test application answers the device profile's keyboard questions true.
#include <memory>

#include <gtest/gtest.h>

#include <wx/dcmemory.h>

#include "PanelSession.h"
#include "Resources.h"
#include "dialogs/TemplateDialogTestSupport.h"
#include "edition/TrivexQXVentoPanel.h"
#include "model/KeyboardZone.h"
#include "model/TrivexQXTemplate.h"
#include "view/KeyboardZoneStrip.h"
#include "view/PixelFont.h"

namespace
{
const wxColour kActive(213, 23, 143);
const wxColour kInactive(153, 153, 153);
const wxColour kActiveRim(132, 12, 86);

// The edition's panel with a keyboard under the controls, the zone texts and the zones switch
// on free parts of the background.
class CZonePanel : public CTrivexQXVentoPanel
{
public:
    static wxPoint StripOrigin() { return wxPoint(0, 384); }
    static wxPoint LabelOrigin() { return wxPoint(610, 290); }
    static wxPoint ZonesTextOrigin() { return wxPoint(620, 360); }

    void CreateControls() override
    {
        CTrivexQXVentoPanel::CreateControls();
        m_bKeyboardShown = true;
        m_stripOrigin = StripOrigin();
        m_zoneLabelOrigin = LabelOrigin();
        m_zonesTextOrigin = ZonesTextOrigin();
        BindZoneStrip(GetTemplate());
    }
};

class KeyboardZoneStrip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        SetBundleResourceFolder(TE_TEST_RESOURCE_DIR);
        ASSERT_TRUE(LoadPixelFont(TE_TEST_RESOURCE_DIR "/Font.png"));
        GetTestApp().ClearProfileSwitches();
        GetTestApp().SetProfileSwitch(CTestApp::eProfileSwitch::Keyboard, true);
        GetTestApp().SetProfileSwitch(CTestApp::eProfileSwitch::KeyboardZones, true);
        m_template = std::make_unique<CTrivexQXTemplate>();
        m_template->SetZonesEnabled(true);
        // Zone 1 C1-B2, zone 2 the one note C3, zone 3 C2-B3 without ports, zone 4 everything; the
    // others send to MIDI ports 1 and 2 and the USB port.
        SetZone(0, 36, 59);
        SetZone(1, 60, 60);
        SetZone(2, 48, 71);
        Zone(2).EnableMIDIPort1(false);
        Zone(2).EnableMIDIPort2(false);
        Zone(2).EnableUSBPort(false);
        Zone(2).EnableUSBPort2(false);
        SetZone(3, 0, 127);
        GetTestApp().SetCurrentTemplate(m_template.get());
        m_panel = std::make_unique<CZonePanel>();
        m_panel->SetTemplate(m_template.get());
        ASSERT_NE(Strip(), nullptr);
        ASSERT_TRUE(Strip()->HasKeyboard());
    }

    void TearDown() override
    {
        m_panel.reset();
        GetTestApp().SetCurrentTemplate(nullptr);
        GetTestApp().ClearProfileSwitches();
        FreePixelFont();
        SetBundleResourceFolder(wxString());
    }

    CKeyboardZone& Zone(int index) { return *m_template->GetKeyboardZone(index); }
    void SetZone(int index, int bottom, int top)
    {
        CKeyboardZone& zone = Zone(index);
        zone.Reset(true);
        ASSERT_TRUE(zone.SetBottomNote(bottom));
        ASSERT_TRUE(zone.SetTopNote(top));
    }
    CKeyboardZoneStrip* Strip() const { return m_panel->GetZoneStrip(); }

    // The mouse as the main frame hands it to the panel, at points of the strip.
    static wxPoint OnPanel(const wxPoint& onStrip) { return onStrip + CZonePanel::StripOrigin(); }
    void Press(const wxPoint& onStrip) { m_panel->OnMouseButton(OnPanel(onStrip), false, false, true, false, false); }
    void Move(const wxPoint& onStrip) { m_panel->OnMouseMove(OnPanel(onStrip)); }
    void Release(const wxPoint& onStrip) { m_panel->OnMouseButton(OnPanel(onStrip), false, false, true, true, false); }
    void DoubleClick(const wxPoint& onStrip) { m_panel->OnMouseButton(OnPanel(onStrip), false, true, true, true, false); }
    // Press at from, move to x on the same row in two steps, release there.
    void Drag(const wxPoint& from, int toX)
    {
        Press(from);
        Move(wxPoint((from.x + toX) / 2, from.y));
        Move(wxPoint(toX, from.y));
        Release(wxPoint(toX, from.y));
    }
    // Zone `index` as bottom-top, dragged on its bar from pressX to toX: its notes afterwards.
    std::pair<int, int> DragZone(int index, int bottom, int top, int pressX, int toX)
    {
        SetZone(index, bottom, top);
        Drag(wxPoint(pressX, BarRow(index)), toX);
        return {Zone(index).GetBottomNote(), Zone(index).GetTopNote()};
    }
    // A row inside zone bar `index`, clear of the bar's rim.
    int BarRow(int index) const { return Strip()->GetBarTop(index) + 3; }

    wxImage Draw() const
    {
        wxBitmap bitmap(m_panel->GetBackgroundWidth(), m_panel->GetBackgroundHeight(), 24);
        {
            wxMemoryDC dc(bitmap);
            m_panel->Draw(dc);
        }
        return bitmap.ConvertToImage();
    }

    std::unique_ptr<CTrivexQXTemplate> m_template;
    std::unique_ptr<CZonePanel> m_panel;
};

bool IsBlackKey(int note)
{
    const int n = note % 12;
    return n == 1 || n == 3 || n == 6 || n == 8 || n == 10;
}

// The pure-black pixels of an area of an image, as a string of '#' and '.' per row.
wxString InkMask(const wxImage& image, const wxRect& area)
{
    wxString mask;
    for (int y = area.y; y <= area.GetBottom(); ++y)
    {
        for (int x = area.x; x <= area.GetRight(); ++x)
            mask += PixelAt(image, x, y) == *wxBLACK ? '#' : '.';
        mask += '\n';
    }
    return mask;
}

// The ink of texts drawn alone on white at their places.
wxImage TextsOnWhite(const wxSize& size, const std::vector<std::pair<wxString, wxPoint>>& texts)
{
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        for (const auto& text : texts)
            DrawPixelText(dc, text.first, text.second, 1, *wxBLACK);
    }
    return bitmap.ConvertToImage();
}
} // namespace

TEST_F(KeyboardZoneStrip, OnlyUnitsWithZonesHaveAStrip)
{
    GetTestApp().ClearProfileSwitches();
    CTrivexQXVentoPanel edition;
    EXPECT_EQ(edition.GetZoneStrip(), nullptr);
    EXPECT_FALSE(edition.IsKeyboardShown());
    EXPECT_FALSE(edition.OnMidiMessage(0x90, 60, 100));
}

// The picture is drawn to the strip's key model: every key's top run maps back to its note, is
// dark exactly for the black keys, and below the black keys every white key is found.
TEST_F(KeyboardZoneStrip, MeasuresTheKeysFromTheKeyboardPicture)
{
    const CKeyboardZoneStrip& strip = *Strip();
    EXPECT_EQ(strip.GetFirstLightRun(), 9);
    EXPECT_EQ(strip.GetFirstDarkRun(), 7);
    EXPECT_EQ(strip.GetSecondLightRun(), 4);
    EXPECT_EQ(strip.GetBlackKeyHeight(), 34);
    EXPECT_EQ(strip.GetWhiteKeyPitch(), 12);
    EXPECT_EQ(strip.GetOctaveWidth(), 84);
    EXPECT_EQ(strip.GetPictureHeight(), 56);
    EXPECT_EQ(strip.GetBarHeight(), 8);

    const wxImage keyboard(wxString(TE_TEST_RESOURCE_DIR) + "/Keyboard.png", wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(keyboard.IsOk());
    EXPECT_EQ(keyboard.GetWidth(), 75 * 12) << "the picture ends with G8";
    EXPECT_EQ(strip.NoteToX(127), 10 * 84 + 57);
    for (int note = 0; note < 128; ++note)
    {
        const int start = note % 12 == 0 ? note / 12 * strip.GetOctaveWidth() : strip.NoteToX(note - 1);
        const int middle = (start + strip.NoteToX(note)) / 2;
        ASSERT_EQ(strip.XToNote(middle), note);
        ASSERT_EQ(keyboard.GetRed(middle, 0) < 100, IsBlackKey(note)) << "note " << note;
    }
    const int whiteNotes[7] = {0, 2, 4, 5, 7, 9, 11};
    for (int key = 0; key < 75; ++key)
    {
        const int note = whiteNotes[key % 7] + 12 * (key / 7);
        ASSERT_EQ(strip.NoteAt(wxPoint(12 * key + 5, 45)), note) << "white key " << key;
    }
    EXPECT_EQ(strip.NoteAt(wxPoint(12, 10)), 1) << "C#-2 above the line where the black keys end";
    EXPECT_EQ(strip.XToNote(5000), 127);
    EXPECT_EQ(strip.NoteAt(wxPoint(901, 10)), -1);
    EXPECT_EQ(strip.NoteAt(wxPoint(10, 57)), -1);
}

TEST_F(KeyboardZoneStrip, WithoutTheKeyboardPictureNothingIsDrawnOrHit)
{
    CKeyboardZoneStrip strip(TE_TEST_RESOURCE_DIR "/NoSuchKeyboard.png");
    strip.SetZone(&Zone(3), 3);
    EXPECT_FALSE(strip.HasKeyboard());
    EXPECT_EQ(strip.GetWhiteKeyPitch(), -1);
    EXPECT_EQ(strip.GetBarHeight(), 0) << "no caps are loaded without the keyboard";
    wxBitmap bitmap(50, 50, 24);
    wxMemoryDC dc(bitmap);
    EXPECT_FALSE(strip.DrawKeyboard(dc, wxPoint(0, 0)));
    EXPECT_FALSE(strip.DrawZones(dc, wxPoint(0, 0)));
    int lowX = 0;
    int highX = 0;
    EXPECT_EQ(strip.HitTestZone(wxPoint(10, 35), lowX, highX), -1);
    strip.BeginZoneDrag(wxPoint(10, 35));
    EXPECT_FALSE(strip.IsDraggingZone());
}

// Zone 1 is C1 (36) to B2 (59): its bar runs from C1's right edge less D's top (3 x 84 + 9 - 4)
// to B2's (5 x 84 - 4), the caps standing 5 pixels out at the right.
TEST_F(KeyboardZoneStrip, DrawsEachZoneBarOverItsNotes)
{
    const wxImage drawn = Draw();
    const int y = CZonePanel::StripOrigin().y + BarRow(0);
    EXPECT_EQ(PixelAt(drawn, 257, y), kActiveRim) << "the left cap's rim";
    EXPECT_EQ(PixelAt(drawn, 258, y), kActive);
    EXPECT_EQ(PixelAt(drawn, 330, y), kActive);
    EXPECT_EQ(PixelAt(drawn, 417, y), kActive) << "inside the right cap";
    EXPECT_EQ(PixelAt(drawn, 420, y), kActiveRim) << "the right cap's rim";
    EXPECT_NE(PixelAt(drawn, 256, y), kActive);
    EXPECT_NE(PixelAt(drawn, 256, y), kActiveRim);
    EXPECT_NE(PixelAt(drawn, 421, y), kActive);
    EXPECT_NE(PixelAt(drawn, 421, y), kActiveRim);
    // The bar leaves the keys visible on its first row between the caps.
    EXPECT_NE(PixelAt(drawn, 330, CZonePanel::StripOrigin().y + Strip()->GetBarTop(0)), kActive);
    EXPECT_EQ(PixelAt(drawn, 330, CZonePanel::StripOrigin().y + Strip()->GetBarTop(0) + 1), kActive);

    // Zone 3 (C2 to B3) sends to no port: grey, one octave further right.
    const int greyRow = CZonePanel::StripOrigin().y + BarRow(2);
    EXPECT_EQ(PixelAt(drawn, 258 + 84, greyRow), kInactive);
    EXPECT_EQ(PixelAt(drawn, 417 + 84, greyRow), kInactive);
    EXPECT_NE(PixelAt(drawn, 341 - 1, greyRow), kInactive);
    for (int x = 0; x < drawn.GetWidth(); ++x)
        ASSERT_NE(PixelAt(drawn, x, greyRow), kActive) << x;

    // Zone 4 spans the whole keyboard.
    const int wholeRow = CZonePanel::StripOrigin().y + BarRow(3);
    EXPECT_EQ(PixelAt(drawn, 6, wholeRow), kActive);
    EXPECT_EQ(PixelAt(drawn, 894, wholeRow), kActive);
}

TEST_F(KeyboardZoneStrip, ZoneTextsAndTheSwitchTextFollowTheZonesSwitch)
{
    const wxRect texts(CZonePanel::LabelOrigin().x, CZonePanel::LabelOrigin().y, 140, 60);
    const wxRect onOff(CZonePanel::ZonesTextOrigin().x - 3, CZonePanel::ZonesTextOrigin().y, 24, 8);
    const wxPoint origin = CZonePanel::LabelOrigin();
    const wxSize size(m_panel->GetBackgroundWidth(), m_panel->GetBackgroundHeight());
    // This profile has two USB ports: "A" and "B" (off in every zone here), then MIDI ports 1
    // and 2.
    const wxImage expected = TextsOnWhite(
        size, {{"ZONE 1:", origin}, {"A-12", origin + wxPoint(50, 0)}, {"C1", origin + wxPoint(80, 0)},
               {"B2", origin + wxPoint(110, 0)}, {"ZONE 2:", origin + wxPoint(0, 15)},
               {"A-12", origin + wxPoint(50, 15)}, {"C3", origin + wxPoint(80, 15)}, {"C3", origin + wxPoint(110, 15)},
               {"ZONE 3:", origin + wxPoint(0, 30)}, {"----", origin + wxPoint(50, 30)},
               {"C2", origin + wxPoint(80, 30)}, {"B3", origin + wxPoint(110, 30)},
               {"ZONE 4:", origin + wxPoint(0, 45)}, {"A-12", origin + wxPoint(50, 45)},
               {"C-2", origin + wxPoint(80, 45)}, {"G8", origin + wxPoint(110, 45)},
               {"ON", CZonePanel::ZonesTextOrigin()}});
    const wxImage drawn = Draw();
    EXPECT_EQ(InkMask(drawn, texts), InkMask(expected, texts));
    EXPECT_EQ(InkMask(drawn, onOff), InkMask(expected, onOff));

    // With one USB port, "U".
    GetTestApp().SetProfileSwitch(CTestApp::eProfileSwitch::USBPort2, false);
    Zone(0).EnableMIDIPort2(false);
    const wxImage oneUSB = TextsOnWhite(size, {{"U1-", origin + wxPoint(50, 0)}});
    const wxRect firstPorts(origin.x + 50, origin.y, 28, 8);
    EXPECT_EQ(InkMask(Draw(), firstPorts), InkMask(oneUSB, firstPorts));

    // Zones off: no bars, no texts, "OFF" three pixels further left.
    m_template->SetZonesEnabled(false);
    const wxImage off = Draw();
    const wxImage offExpected = TextsOnWhite(size, {{"OFF", CZonePanel::ZonesTextOrigin() - wxPoint(3, 0)}});
    EXPECT_EQ(InkMask(off, texts), InkMask(offExpected, texts));
    EXPECT_EQ(InkMask(off, onOff), InkMask(offExpected, onOff));
    for (int x = 0; x < off.GetWidth(); ++x)
        ASSERT_NE(PixelAt(off, x, CZonePanel::StripOrigin().y + BarRow(0)), kActive) << x;
}

// Bars are rows 2-10, 12-20, 22-30 and 32-40 of the strip, ends included; the ends grab 8 pixels
// beyond the bar.
TEST_F(KeyboardZoneStrip, HitTestsFindTheBarUnderThePoint)
{
    struct Case
    {
        wxPoint point;
        int zone;
    };
    const Case cases[] = {
        {{300, 2}, 0},   {{300, 10}, 0},  {{300, 11}, -1}, {{300, 1}, -1},  {{249, 5}, 0},  {{248, 5}, -1},
        {{428, 5}, 0},   {{429, 5}, -1},  {{300, 15}, -1}, {{425, 12}, 1},  {{429, 20}, 1}, {{430, 25}, 2},
        {{5, 35}, 3},    {{900, 40}, 3},  {{901, 40}, -1}, {{5, 41}, -1},   {{-1, 35}, -1},
    };
    for (const Case& c : cases)
    {
        int lowX = 0;
        int highX = 0;
        EXPECT_EQ(Strip()->HitTestZone(c.point, lowX, highX), c.zone) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(Strip()->IsZoneAt(c.point), c.zone >= 0);
    }
    int lowX = 0;
    int highX = 0;
    ASSERT_EQ(Strip()->HitTestZone(wxPoint(300, 5), lowX, highX), 0);
    EXPECT_EQ(lowX, 257);
    EXPECT_EQ(highX, 420);
}

// Zone 1's bar: low X 257, high X 420, caps 5 wide, so its ends drag from below 270 and above 407.
TEST_F(KeyboardZoneStrip, DraggingAnEdgeSubmitsOneCommandThatUndoes)
{
    Press(wxPoint(412, BarRow(0)));
    ASSERT_TRUE(Strip()->IsDraggingZone());
    Move(wxPoint(430, BarRow(0)));
    Move(wxPoint(450, BarRow(0)));
    EXPECT_EQ(Strip()->GetZone(0)->GetTopNote(), 64) << "the bar shows the drag";
    EXPECT_EQ(Zone(0).GetTopNote(), 59) << "the template changes only at the release";
    EXPECT_EQ(m_template->GetHistorySize(), 0u);
    Release(wxPoint(450, BarRow(0)));
    EXPECT_FALSE(Strip()->IsDraggingZone());
    ASSERT_EQ(m_template->GetHistorySize(), 1u);
    EXPECT_EQ(m_template->GetUndoName(), "Edit Keyboard Zone");
    EXPECT_EQ(Zone(0).GetBottomNote(), 36);
    EXPECT_EQ(Zone(0).GetTopNote(), 64);
    m_template->Undo();
    EXPECT_EQ(Zone(0).GetTopNote(), 59);
    m_template->Redo();
    EXPECT_EQ(Zone(0).GetTopNote(), 64);

    // The low end dragged past the top stops at a one-note zone.
    Drag(wxPoint(262, BarRow(0)), 800);
    EXPECT_EQ(m_template->GetHistorySize(), 2u);
    EXPECT_EQ(Zone(0).GetBottomNote(), 64);
    EXPECT_EQ(Zone(0).GetTopNote(), 64);
}

TEST_F(KeyboardZoneStrip, WholeZoneDragsKeepTheWidthAndStopAtTheEnds)
{
    // C1-B2 one octave up, its middle grabbed.
    Drag(wxPoint(340, BarRow(0)), 340 + 84);
    EXPECT_EQ(Zone(0).GetBottomNote(), 48);
    EXPECT_EQ(Zone(0).GetTopNote(), 71);
    EXPECT_EQ(m_template->GetHistorySize(), 1u);

    struct Case
    {
        int bottom;
        int top;
        int toX;
    };
    const Case atTheEnds[] = {{0, 12, -200}, {120, 127, 2000}};
    for (const Case& c : atTheEnds)
    {
        SetZone(3, c.bottom, c.top);
        const int middle = (Strip()->NoteToX(c.bottom) + Strip()->NoteToX(c.top)) / 2;
        Drag(wxPoint(middle, BarRow(3)), c.toX);
        EXPECT_EQ(Zone(3).GetBottomNote(), c.bottom);
        EXPECT_EQ(Zone(3).GetTopNote(), c.top);
    }
    EXPECT_EQ(m_template->GetHistorySize(), 1u) << "nothing changed, nothing recorded";

    // Far past the end in one movement, then back: the zone moves back by what the pointer did
    // from the last note on the keyboard.
    SetZone(3, 100, 110);
    const int middle = (Strip()->NoteToX(100) + Strip()->NoteToX(110)) / 2;
    Press(wxPoint(middle, BarRow(3)));
    Move(wxPoint(2000, BarRow(3)));
    EXPECT_EQ(Strip()->GetZone(3)->GetBottomNote(), 117);
    EXPECT_EQ(Strip()->GetZone(3)->GetTopNote(), 127);
    Move(wxPoint(Strip()->NoteToX(120) - 2, BarRow(3)));
    Release(wxPoint(Strip()->NoteToX(120) - 2, BarRow(3)));
    EXPECT_EQ(Zone(3).GetBottomNote(), 110);
    EXPECT_EQ(Zone(3).GetTopNote(), 120);
}

TEST_F(KeyboardZoneStrip, WhatAPressGrabs)
{
    // A one-note zone opens towards the middle: at E3 (64) its top, at F3 (65) its bottom.
    SetZone(1, 64, 64);
    Drag(wxPoint(Strip()->NoteToX(64) - 2, BarRow(1)), Strip()->NoteToX(67) - 2);
    EXPECT_EQ(Zone(1).GetBottomNote(), 64);
    EXPECT_EQ(Zone(1).GetTopNote(), 67);
    SetZone(1, 65, 65);
    Drag(wxPoint(Strip()->NoteToX(65) - 2, BarRow(1)), Strip()->NoteToX(67) - 2);
    EXPECT_EQ(Zone(1).GetBottomNote(), 65) << "its bottom cannot pass its top";
    Drag(wxPoint(Strip()->NoteToX(65) - 2, BarRow(1)), Strip()->NoteToX(62) - 2);
    EXPECT_EQ(Zone(1).GetBottomNote(), 62);
    EXPECT_EQ(Zone(1).GetTopNote(), 65);

    // D3-E3 (62-64): low X 436, high X 456, 10 pixels between the caps, so 5-pixel bands; B3-F4
    // (71-77): low X 500, high X 550, 40 pixels between the caps, so 8-pixel bands.
    struct Case
    {
        int bottom;
        int top;
        int pressX;
        int toX;
        std::pair<int, int> after;
    };
    const Case bands[] = {
        {62, 64, 445, 427, {60, 64}}, // low end to C3
        {62, 64, 446, 434, {60, 62}}, // whole zone from D#3 to C#3
        {62, 64, 447, 471, {62, 66}}, // high end to F#3
        {71, 77, 512, 536, {76, 77}}, // low end from C4 to E4
        {71, 77, 513, 537, {74, 80}}, // whole zone from C#4 to E4
        {71, 77, 537, 561, {75, 81}}, // whole zone from E4 to G4
        {71, 77, 538, 562, {71, 80}}, // high end to G#4
    };
    for (const Case& c : bands)
        EXPECT_EQ(DragZone(1, c.bottom, c.top, c.pressX, c.toX), c.after) << "pressed at " << c.pressX;
}

TEST_F(KeyboardZoneStrip, ADragThatEndsWhereItStartedRecordsNothing)
{
    Press(wxPoint(412, BarRow(0)));
    Move(wxPoint(600, BarRow(0)));
    Move(wxPoint(412, BarRow(0)));
    Release(wxPoint(412, BarRow(0)));
    EXPECT_EQ(m_template->GetHistorySize(), 0u);
    EXPECT_FALSE(Strip()->IsDraggingZone());
}

TEST_F(KeyboardZoneStrip, ZonesSwitchedOffCannotBeGrabbed)
{
    m_template->SetZonesEnabled(false);
    Drag(wxPoint(412, BarRow(0)), 600);
    EXPECT_EQ(Zone(0).GetTopNote(), 59);
    EXPECT_EQ(m_template->GetHistorySize(), 0u);
}

TEST_F(KeyboardZoneStrip, DoubleClickOpensTheZonesDialog)
{
    LoadCommonLayouts();
    const bool shown = RunShownModal([&] { DoubleClick(wxPoint(430, BarRow(2))); },
                                     [&](wxDialog& dialog) {
                                         EXPECT_EQ(dialog.GetId(), 10029);
                                         EXPECT_EQ(dialog.GetTitle(), "Keyboard zone 3 settings");
                                         SetTick(Find<wxCheckBox>(dialog, "Mod_Wheel"), !Zone(2).HasModWheel());
                                         Click(dialog, wxID_OK);
                                     });
    EXPECT_TRUE(shown);
    EXPECT_EQ(m_template->GetHistorySize(), 1u);

    // The frame's zone items reach the same dialog through the panel.
    const bool fromMenu = RunShownModal([&] { m_panel->OpenZoneDialog(0); }, [&](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Keyboard zone 1 settings");
    });
    EXPECT_TRUE(fromMenu);

    m_template->SetZonesEnabled(false);
    EXPECT_FALSE(RunShownModal([&] { DoubleClick(wxPoint(430, BarRow(2))); }, [](wxDialog&) {}));
    // The look for a dialog is still queued when none came: run it now, before another test's
    // dialog opens.
    wxTheApp->ProcessPendingEvents();
    EXPECT_FALSE(Strip()->EditZoneAt(wxPoint(430, BarRow(2))));
}

// Under the pointer a double click comes after a press, which grabbed the bar: the dialog's edit
// must survive the release that follows.
TEST_F(KeyboardZoneStrip, TheDialogsEditSurvivesTheReleaseAfterADoubleClick)
{
    LoadCommonLayouts();
    const bool wasModWheel = Zone(0).HasModWheel();
    Press(wxPoint(340, BarRow(0)));
    const bool shown = RunShownModal([&] { DoubleClick(wxPoint(340, BarRow(0))); }, [&](wxDialog& dialog) {
        SetTick(Find<wxCheckBox>(dialog, "Mod_Wheel"), !wasModWheel);
        Click(dialog, wxID_OK);
    });
    EXPECT_TRUE(shown);
    Release(wxPoint(340, BarRow(0)));
    EXPECT_EQ(Zone(0).HasModWheel(), !wasModWheel);
    EXPECT_EQ(m_template->GetHistorySize(), 1u);
}

TEST_F(KeyboardZoneStrip, NotesReachTheStripsNoteDisplays)
{
    EXPECT_TRUE(m_panel->OnMidiMessage(0x90, 60, 100));
    EXPECT_TRUE(m_panel->OnMidiMessage(0x80, 60, 0));
    EXPECT_FALSE(m_panel->OnMidiMessage(0x91, 60, 100)) << "only channel 1's status bytes";
    EXPECT_FALSE(m_panel->OnMidiMessage(0xB0, 7, 100));
}
