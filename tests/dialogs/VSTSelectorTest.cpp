// The plug-in selector and the progress window of its scan: the list of plug-ins found, the OK
// button that follows the selection, double clicks, another folder, Cancel, and the template
// that the File menu's entry builds from the chosen plug-in.
#include <memory>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include "PluginTestSupport.h"
#include "TemplateDialogTestSupport.h"
#include "dialogs/ExaminingPlugins.h"
#include "dialogs/VSTSelector.h"
#include "model/BaseControlState.h"
#include "model/EditorTemplate.h"
#include "support/WxStringPrinter.h"

namespace
{

class VSTSelector : public TemplateDialogTest
{
protected:
    // The preferences must name the plug-in folder before a selector is built, because its
    // constructor already scans. Messages are cleared last, so that the counts in the tests cover
    // only what the test itself caused.
    void SetUp() override
    {
        TemplateDialogTest::SetUp();
        LoadPluginPreferences(m_plugins.Path());
        GetTestApp().ClearMessages();
    }

    static wxListCtrl* List(wxWindow& dialog) { return Find<wxListCtrl>(dialog, "VST_Plugins_Found"); }
    static wxWindow* OkButton(wxWindow& dialog) { return dialog.FindWindow(wxID_OK); }

    // The rows as "manufacturer|name".
    static std::vector<wxString> Rows(wxWindow& dialog)
    {
        // Without a list the result is empty and nothing crashes, so a comparison of rows fails
        // with a readable difference.
        std::vector<wxString> rows;
        wxListCtrl* list = List(dialog);
        for (long row = 0; list && row < list->GetItemCount(); ++row)
            rows.push_back(list->GetItemText(row, 0) + "|" + list->GetItemText(row, 1));
        return rows;
    }

    // Tests look rows up by name because the scan's order is not relied on. The first match wins;
    // -1 means no such row, and SetSelected refuses it.
    static long RowOf(wxWindow& dialog, const wxString& name)
    {
        wxListCtrl* list = List(dialog);
        for (long row = 0; row < list->GetItemCount(); ++row)
            if (list->GetItemText(row, 1) == name)
                return row;
        return -1;
    }

    // Selects or deselects the row as a click would.
    static void SetSelected(wxWindow& dialog, long row, bool selected)
    {
        ASSERT_GE(row, 0);
        // The last argument is the mask: only the selected bit changes, and a state of 0 under it
        // deselects. Other rows keep their state, which is how a test gets two rows selected at
        // once.
        List(dialog)->SetItemState(row, selected ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
    }

    static void Activate(wxWindow& dialog, long row)
    {
        // The event is handled before ProcessEvent returns. The row travels only in m_itemIndex
        // and is not selected first, so the dialog has to take it from the event.
        wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, List(dialog)->GetId());
        event.SetEventObject(List(dialog));
        event.m_itemIndex = row;
        List(dialog)->GetEventHandler()->ProcessEvent(event);
    }

    // A member, so the folder exists before SetUp passes on its path and lasts until the test is
    // over.
    PluginFolder m_plugins;
};

TEST_F(VSTSelector, ListsEveryPluginByManufacturerAndNameWithOkDisabled)
{
    CVSTSelector selector(m_frame);
    ASSERT_NE(List(selector), nullptr);
    EXPECT_EQ(selector.GetId(), 10066);
    EXPECT_EQ(selector.GetTitle(), "Select Plugin");

    wxListItem column;
    // GetColumn fills in only the parts named in the mask; without it the text and width would not
    // be filled in.
    column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH);
    ASSERT_EQ(List(selector)->GetColumnCount(), 2);
    ASSERT_TRUE(List(selector)->GetColumn(0, column));
    EXPECT_EQ(column.GetText(), "Manufacturer");
    EXPECT_EQ(column.GetWidth(), 120);
    ASSERT_TRUE(List(selector)->GetColumn(1, column));
    EXPECT_EQ(column.GetText(), "Name");
    EXPECT_EQ(column.GetWidth(), 155);

    // Trailing blanks of the vendor and leading blanks of the name are not shown; a plug-in
    // without an effect name shows its file name.
    std::vector<wxString> rows = Rows(selector);
    // Sorted because the order in which the scan finds files is not part of what is tested.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<wxString>{"Fake Audio|Fake Synth", "Quiet Works|Silent"}));
    ASSERT_NE(OkButton(selector), nullptr);
    EXPECT_FALSE(OkButton(selector)->IsEnabled());
    EXPECT_EQ(selector.GetSelectedPlugin(), nullptr);

    // The progress window went with the scan.
    for (wxWindow* window : wxTopLevelWindows)
        EXPECT_EQ(dynamic_cast<CExaminingPlugins*>(window), nullptr);
    EXPECT_EQ(ReadScanMarkersFromFile().enumeratedOK, 1);
}

TEST_F(VSTSelector, OkFollowsASingleSelectedRowAndTakesThatRow)
{
    CVSTSelector selector(m_frame);
    const long synth = RowOf(selector, "Fake Synth");
    const long silent = RowOf(selector, "Silent");

    SetSelected(selector, synth, true);
    EXPECT_TRUE(OkButton(selector)->IsEnabled());
    ASSERT_NE(selector.GetSelectedPlugin(), nullptr);
    // The plug-in is identified by its file name without extension, "FakeSynth", while the row
    // shows its effect name "Fake Synth".
    EXPECT_EQ(selector.GetSelectedPlugin()->fileName, "FakeSynth");

    // A second selected row disables OK, since only one plug-in can be taken. The row selected
    // first is still remembered by the list, and the next steps rely on that.
    SetSelected(selector, silent, true);
    EXPECT_FALSE(OkButton(selector)->IsEnabled());

    // With the second row deselected again, OK takes the row still selected.
    SetSelected(selector, silent, false);
    EXPECT_TRUE(OkButton(selector)->IsEnabled());
    ASSERT_NE(selector.GetSelectedPlugin(), nullptr);
    EXPECT_EQ(selector.GetSelectedPlugin()->fileName, "FakeSynth");

    SetSelected(selector, synth, false);
    EXPECT_FALSE(OkButton(selector)->IsEnabled());

    SetSelected(selector, silent, true);
    const int result = RunModal(selector, [&] { Click(selector, wxID_OK); });
    // The selector ends with wxOK, not with wxID_OK; a double click ends it with the same value.
    EXPECT_EQ(result, wxOK);
    ASSERT_NE(selector.GetSelectedPlugin(), nullptr);
    EXPECT_EQ(selector.GetSelectedPlugin()->fileName, "Silent");
}

TEST_F(VSTSelector, ADoubleClickEndsTheDialogWithThatRowAtOnce)
{
    CVSTSelector selector(m_frame);
    const long silent = RowOf(selector, "Silent");
    const int result = RunModal(selector, [&] { Activate(selector, silent); });
    EXPECT_EQ(result, wxOK);
    ASSERT_NE(selector.GetSelectedPlugin(), nullptr);
    EXPECT_EQ(selector.GetSelectedPlugin()->fileName, "Silent");
}

TEST_F(VSTSelector, AnotherFolderIsScannedAndNothingIsChosenUntilARowOfItIsSelected)
{
    CVSTSelector selector(m_frame);
    // A row is selected and OK enabled beforehand, so the checks after the change show that the
    // old choice is really dropped, even though the new folder lists a plug-in of the same name.
    SetSelected(selector, RowOf(selector, "Fake Synth"), true);
    ASSERT_TRUE(OkButton(selector)->IsEnabled());

    const wxString sub = m_plugins.PathOf("Sub");
    selector.ChangeVSTFolder(sub);
    EXPECT_EQ(Rows(selector), (std::vector<wxString>{"Fake Audio|Fake Synth"}));
    EXPECT_FALSE(OkButton(selector)->IsEnabled());
    EXPECT_EQ(selector.GetSelectedPlugin(), nullptr);
    // The scan wrote the new folder to the file.
    EXPECT_EQ(Preferences().vstDir, sub);
    // A separate config object reads the file from disk, which shows that the folder was written
    // out and not only changed in memory.
    wxFileConfig file("", "", GetPreferencesFilePath(kPluginTestTitle), "", wxCONFIG_USE_LOCAL_FILE);
    EXPECT_EQ(file.Read("VSTDir", ""), sub);

    SetSelected(selector, 0, true);
    EXPECT_TRUE(OkButton(selector)->IsEnabled());
    ASSERT_NE(selector.GetSelectedPlugin(), nullptr);
    EXPECT_EQ(selector.GetSelectedPlugin()->fileName, "FakeSynth");
}

TEST_F(VSTSelector, AnEmptyFolderListsNothingAndCancelBuildsNoTemplate)
{
    const ScratchFolder empty;
    Preferences().vstDir = empty.GetPath();
    // Starts as a non-null marker that is never dereferenced, so the null at the end can only come
    // from ShowVSTSelector's return value.
    CEditorTemplate* built = reinterpret_cast<CEditorTemplate*>(1);
    const bool shown = RunShownModal([&] { built = ShowVSTSelector(m_frame); },
                                     [](wxDialog& dialog) {
                                         EXPECT_EQ(List(dialog)->GetItemCount(), 0);
                                         EXPECT_FALSE(OkButton(dialog)->IsEnabled());
                                         Click(dialog, wxID_CANCEL);
                                     });
    EXPECT_TRUE(shown);
    EXPECT_EQ(built, nullptr);
    EXPECT_TRUE(GetTestApp().GetMessages().empty());
}

TEST_F(VSTSelector, BuildsATemplateFromTheChosenPluginsParameters)
{
    std::unique_ptr<CEditorTemplate> built;
    // ShowVSTSelector returns a raw pointer that the caller owns, so it goes straight into the
    // unique_ptr.
    const bool shown = RunShownModal([&] { built.reset(ShowVSTSelector(m_frame)); },
                                     [&](wxDialog& dialog) {
                                         EXPECT_EQ(dialog.GetId(), 10066);
                                         SetSelected(dialog, RowOf(dialog, "Fake Synth"), true);
                                         Click(dialog, wxID_OK);
                                     });
    ASSERT_TRUE(shown);
    ASSERT_NE(built, nullptr);
    // The template is named after the file, not after the effect name shown in the list.
    EXPECT_EQ(built->GetLocalData().GetName(), "FakeSynth");
    EXPECT_EQ(built->GetLocalData().GetMfrName().Strip(wxString::trailing), "Fake Audio");
    EXPECT_FALSE(built->IsNamed());
    EXPECT_FALSE(built->IsSaved());

    // 98 named parameters on 86 controls: each control takes the next one, in order, with its
    // abbreviated name; every parameter is offered among the imported controls.
    EXPECT_EQ(built->GetImportedControlCount(), 98u);
    const int lastControl = built->GetLastControlIndex();
    ASSERT_EQ(lastControl, 85);
    CBaseControlState* first = built->GetControlState(0);
    EXPECT_EQ(first->GetPluginParam().index, 0);
    EXPECT_EQ(first->GetName(), first->GetPluginParam().shortName);
    EXPECT_LE(first->GetName().length(), 8u);
    // Parameter indexes can run ahead of control indexes, because some indexes are passed over.
    // Control 3 holds parameter 4, so one was skipped by then; control 85 holds parameter 87, so
    // two were skipped in all.
    EXPECT_EQ(built->GetControlState(3)->GetPluginParam().index, 4);
    EXPECT_EQ(built->GetControlState(lastControl)->GetPluginParam().index, 87);
    // Controls 0 to 85 take 86 of the 98 parameters, and the 12 left over are reported in a single
    // message rather than one for each.
    ASSERT_EQ(GetTestApp().GetMessages().size(), 1u);
    EXPECT_TRUE(GetTestApp().GetMessages()[0].text.StartsWith(
        "Too many parameters - 12 were not mapped out of a total of 98."));
}

TEST_F(VSTSelector, APluginWithoutParametersGivesATemplateWithoutNotice)
{
    std::unique_ptr<CEditorTemplate> built;
    RunShownModal([&] { built.reset(ShowVSTSelector(m_frame)); },
                  [&](wxDialog& dialog) { Activate(dialog, RowOf(dialog, "Silent")); });
    // Having no parameters is not a failure: a template is still built, with its first control
    // unlinked and no message shown.
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->GetLocalData().GetName(), "Silent");
    EXPECT_EQ(built->GetImportedControlCount(), 0u);
    EXPECT_FALSE(built->GetControlState(0)->GetPluginParam().IsLinked());
    EXPECT_TRUE(GetTestApp().GetMessages().empty());
}

TEST(ExaminingPlugins, NamesTheFileBeingExamined)
{
    // This test runs without the dialog fixture, so it loads the layouts itself before building
    // the window.
    LoadCommonLayouts();
    CExaminingPlugins progress(nullptr);
    EXPECT_EQ(progress.GetId(), 10093);
    wxStaticText* name = Find<wxStaticText>(progress, "ID_PLUGNAME");
    ASSERT_NE(name, nullptr);
    // The label shows what follows the last separator, and both slash and backslash count.
    // "odd\name/Foo.so" mixes them and still gives "Foo.so"; a path without any separator is shown
    // whole.
    const struct
    {
        const char* path;
        const char* shown;
    } cases[] = {
        {"/home/me/.vst/Sub/FakeSynth.so", "FakeSynth.so"},
        {"C:\\Plugins\\Old.dll", "Old.dll"},
        {"odd\\name/Foo.so", "Foo.so"},
        {"Bare.so", "Bare.so"},
    };
    for (const auto& c : cases)
    {
        progress.ExaminingPlugin(c.path);
        EXPECT_EQ(name->GetLabel(), c.shown) << c.path;
    }
}

} // namespace
