// Loading template messages and the data-error file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "model/BaseControlState.h"
#include "model/DeviceProfile.h"
#include "model/ModelServices.h"
#include "model/TemplateLoading.h"
#include "model/TrivexQXTemplate.h"
#include "support/FakeModelHost.h"
#include "support/ScratchFolder.h"
#include "support/SysExBytes.h"
#include "support/WxStringPrinter.h"

namespace
{
// Points the data-error file into a scratch folder and restores the environment afterwards.
class TemplateLoading : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Unset and empty are different states, so a flag records whether the variable existed.
        // The text is copied because the pointer from getenv may not outlive the setenv below.
        const char* old = std::getenv("XDG_STATE_HOME");
        m_hadStateHome = old != nullptr;
        if (old)
            m_oldStateHome = old;
        setenv("XDG_STATE_HOME", (m_folder / "state").c_str(), 1);
        // The fake host outlives a single test, so its preference and its logs are reset here;
        // otherwise reports from an earlier test would be counted.
        GetFakeHost().SetSendErrorsHome(true);
        GetFakeHost().ClearProblemReports();
        GetFakeHost().ClearMessages();
    }

    void TearDown() override
    {
        if (m_hadStateHome)
            setenv("XDG_STATE_HOME", m_oldStateHome.c_str(), 1);
        else
            unsetenv("XDG_STATE_HOME");
        GetFakeHost().SetSendErrorsHome(true);
    }

    std::string FilePath() const { return std::string(GetDataErrorFilePath().fn_str()); }

    bool FileExists() const
    {
        // lstat looks at the path itself, so a link there counts as existing even when its target
        // does not.
        struct stat info;
        return lstat(FilePath().c_str(), &info) == 0;
    }

    // A message of this edition with one bit the editor does not write (in the filler).
    static CSysExStream MessageWithUnmodelledBit()
    {
        // The mask is the loaded byte XOR the byte written back. The editor writes 0 at index 300,
        // so the mask there becomes 0x11 ^ 0x00 = 0x11, which the tests look for in the file.
        CSysExStream message = CTrivexQXTemplate().BuildSysEx();
        message[300] = 0x11;
        return message;
    }

    ScratchFolder m_folder;
    bool m_hadStateHome = false;
    std::string m_oldStateHome;
};
} // namespace

TEST_F(TemplateLoading, FileIsInTheUsersStateFolder)
{
    EXPECT_EQ(FilePath(), m_folder / "state/Trivex Vento QX Editor/Trivex Vento QX EditorSyxDiff.bin");
}

TEST_F(TemplateLoading, OwnKindWithoutDataErrors)
{
    CTrivexQXTemplate target;
    // Starts at the opposite of the expected result, so the check fails if the load leaves the
    // flag untouched.
    bool converted = true;
    EXPECT_TRUE(LoadTemplateSysEx(CTrivexQXTemplate().BuildSysEx(), target, converted));
    EXPECT_FALSE(converted);
    EXPECT_FALSE(FileExists());
    EXPECT_TRUE(GetFakeHost().GetProblemReports().empty());
}

TEST_F(TemplateLoading, DataErrorFileHoldsExactlyTheMask)
{
    CTrivexQXTemplate target;
    bool converted = true;
    ASSERT_TRUE(LoadTemplateSysEx(MessageWithUnmodelledBit(), target, converted));
    const std::vector<unsigned char> written = ReadBytes(FilePath());
    // One mask byte for each byte of the 4112-byte message, with no header, so an index in the
    // file is also an index in the message.
    ASSERT_EQ(written.size(), 4112u);
    EXPECT_EQ(written, target.GetMask().GetBytes());
    EXPECT_EQ(written[300], 0x11);

    struct stat info;
    ASSERT_EQ(lstat(FilePath().c_str(), &info), 0);
    // The 0777 mask drops the file type bits from st_mode; 0600 leaves reading and writing to the
    // owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    const auto& reports = GetFakeHost().GetProblemReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, "Data Error");
    EXPECT_EQ(reports[0].attachmentPath, GetDataErrorFilePath());
    EXPECT_EQ(reports[0].message,
              "This template contains settings which cannot be processed properly.\n\nThese settings will not be "
              "modified, so you can send this template back\nto your " +
                  GetDeviceProfile().GetProductName() +
                  " without corrupting it.\n\nTo avoid seeing this message again, uncheck \"Send template data "
                  "errors to Orvanta\"\nin the preferences dialog.");
    EXPECT_TRUE(GetFakeHost().GetMessages().empty());
}

TEST_F(TemplateLoading, NoReportWhenTheUserTurnedThemOff)
{
    // The preference silences the report but not the file, which is still written.
    GetFakeHost().SetSendErrorsHome(false);
    CTrivexQXTemplate target;
    bool converted = true;
    ASSERT_TRUE(LoadTemplateSysEx(MessageWithUnmodelledBit(), target, converted));
    EXPECT_TRUE(FileExists());
    EXPECT_TRUE(GetFakeHost().GetProblemReports().empty());
}

TEST_F(TemplateLoading, DataErrorFileReplacesAnEarlierOneAndNeverFollowsALink)
{
    // An earlier file readable by others, then a link planted at the path.
    CTrivexQXTemplate first;
    bool converted = true;
    ASSERT_TRUE(LoadTemplateSysEx(MessageWithUnmodelledBit(), first, converted));
    // Loosens the mode on purpose, so that finding 0600 after the second load proves the mode was
    // not inherited from the earlier file.
    ASSERT_EQ(chmod(FilePath().c_str(), 0644), 0);
    CSysExStream second = MessageWithUnmodelledBit();
    // A second differing byte gives this message another mask than the first, so a stale file left
    // in place would fail the comparison.
    second[301] = 0x22;
    CTrivexQXTemplate target;
    ASSERT_TRUE(LoadTemplateSysEx(second, target, converted));
    EXPECT_EQ(ReadBytes(FilePath()), target.GetMask().GetBytes());
    struct stat info;
    ASSERT_EQ(lstat(FilePath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    const std::string victim = m_folder / "victim";
    WriteBytes(victim, {1, 2, 3});
    // The real file has to go first, since symlink fails when the path already exists.
    ASSERT_EQ(unlink(FilePath().c_str()), 0);
    ASSERT_EQ(symlink(victim.c_str(), FilePath().c_str()), 0);
    CTrivexQXTemplate third;
    ASSERT_TRUE(LoadTemplateSysEx(second, third, converted));
    EXPECT_EQ(ReadBytes(victim), (std::vector<unsigned char>{1, 2, 3}));
    ASSERT_EQ(lstat(FilePath().c_str(), &info), 0);
    // Because lstat does not follow links, a regular file here means the link itself was replaced,
    // while the three bytes of its former target stayed as they were.
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(ReadBytes(FilePath()), third.GetMask().GetBytes());
}

TEST_F(TemplateLoading, UnwritableFolderIsPassedOverInSilence)
{
    // A plain file at this path makes it impossible to create the folder below it. The load must
    // still succeed, because the data-error file is a side product and not a condition for opening
    // a template.
    WriteBytes(m_folder / "state", {0}); // a file where the folder should be
    CTrivexQXTemplate target;
    bool converted = true;
    EXPECT_TRUE(LoadTemplateSysEx(MessageWithUnmodelledBit(), target, converted));
    EXPECT_TRUE(GetFakeHost().GetProblemReports().empty());
    EXPECT_TRUE(GetFakeHost().GetMessages().empty());
}

// The file's folder is checked whether it was just made or stood there already: a folder that
// others may enter, one that is a link, or one of another user is refused, and nothing is
// written or reported; a folder only this user may enter is used.
TEST_F(TemplateLoading, TheDataErrorFilesFolderMustBeThisUsersOwnAndClosedToOthers)
{
    const std::string state = m_folder / "state";
    const std::string folder = state + "/Trivex Vento QX Editor";
    const std::string elsewhere = m_folder / "elsewhere";
    const struct
    {
        const char* name;
        // Builds the folder for one case after the parent has been recreated. It returns void
        // because gtest's ASSERT macros need a function without a result.
        std::function<void()> prepare;
        bool written;
    } cases[] = {
        {"made here", [] {}, true},
        {"there already, private", [&] { ASSERT_EQ(mkdir(folder.c_str(), 0700), 0); }, true},
        {"there already, others may enter", [&] { ASSERT_EQ(mkdir(folder.c_str(), 0755), 0); }, false},
        {"there already, others may write", [&] { ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
                                                  // mkdir applies the umask, chmod does not: with a
                                                  // umask of 022, asking mkdir for 0733 would give
                                                  // 0711 and lose the write bits this case is about.
                                                  ASSERT_EQ(chmod(folder.c_str(), 0733), 0); }, false},
        {"a link to a private folder", [&] { ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);
                                             ASSERT_EQ(symlink(elsewhere.c_str(), folder.c_str()), 0); }, false},
        {"another user's", [&] {
             ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
             // Giving a folder away takes root's rights. For other users the folder stays their
             // own and private, so the expected result flips to written.
             if (geteuid() == 0)
             {
                 ASSERT_EQ(chown(folder.c_str(), 1, 1), 0);
             }
         }, geteuid() != 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from nothing, as a folder or link left by the previous one would make
        // the mkdir and symlink calls fail. The parent is then made before prepare runs, which
        // creates entries inside it.
        std::filesystem::remove_all(state);
        std::filesystem::remove_all(elsewhere);
        // The parent may be entered by others, yet the first two cases still expect a file: the
        // condition is on the editor's own folder.
        ASSERT_EQ(mkdir(state.c_str(), 0755), 0);
        c.prepare();
        GetFakeHost().ClearProblemReports();
        CTrivexQXTemplate target;
        bool converted = true;
        EXPECT_TRUE(LoadTemplateSysEx(MessageWithUnmodelledBit(), target, converted));
        EXPECT_EQ(FileExists(), c.written);
        EXPECT_EQ(GetFakeHost().GetProblemReports().size(), c.written ? 1u : 0u);
        EXPECT_TRUE(GetFakeHost().GetMessages().empty());
        struct stat info;
        // Checked in every case, though it matters most for the link: a refusal must also mean
        // that nothing arrived in the folder the link points to.
        EXPECT_EQ(lstat((elsewhere + "/Trivex Vento QX EditorSyxDiff.bin").c_str(), &info), -1) << "written through the link";
        if (c.written)
        {
            ASSERT_EQ(lstat(folder.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0700u);
        }
    }
}

TEST_F(TemplateLoading, OwnKindThatFailsToDecodeIsStillValidated)
{
    std::vector<unsigned char> bytes = CTrivexQXTemplate().BuildSysEx().GetBytes();
    // Taking out one byte leaves the head of the message intact, so it is still recognised as this
    // edition's kind, but the decoding fails on the length.
    bytes.erase(bytes.begin() + 200); // 4111 bytes
    CTrivexQXTemplate target;
    // These two values are planted in the target before the load. Finding 7 and 90 afterwards
    // instead of 9 and 3 shows that the target was corrected even though the load returned false.
    target.SetSettingByte(CTrivexQXTemplate::eSettingA, 9);
    target.GetLocals().SetControlRecordCount(3);
    bool converted = true;
    EXPECT_FALSE(LoadTemplateSysEx(RawStream(bytes), target, converted));
    EXPECT_FALSE(converted);
    EXPECT_EQ(target.GetSettingByte(CTrivexQXTemplate::eSettingA), 7);
    EXPECT_EQ(target.GetLocals().GetControlRecordCount(), 90);
    EXPECT_EQ(GetFakeHost().GetMessages().size(), 1u); // "Fixing broken template NUMCMN"
    EXPECT_FALSE(FileExists());
}

TEST_F(TemplateLoading, MessagesNoUnitClaimsOrThisBuildCannotDecode)
{
    CSysExStream trivex = CTrivexQXTemplate().BuildSysEx();
    trivex[5] = 0; // a Trivex template
    CSysExStream invalid = CTrivexQXTemplate().BuildSysEx();
    invalid[1] = 0x41; // another maker's message: kind 5
    for (const CSysExStream* message : {&invalid, &trivex})
    {
        CTrivexQXTemplate target;
        target.SetName("Kept");
        const CSysExStream before = target.BuildSysEx();
        // Here the expected flag is true, so it starts false. It comes back true although the load
        // fails, so a caller has to look at the return value first and not take the flag as a sign
        // of success.
        bool converted = false;
        EXPECT_FALSE(LoadTemplateSysEx(*message, target, converted));
        EXPECT_TRUE(converted);
        // A refused message must leave the target as it was, down to the encoded bytes, including
        // the name set above.
        EXPECT_EQ(target.BuildSysEx(), before);
        EXPECT_TRUE(GetFakeHost().GetMessages().empty());
    }
    EXPECT_FALSE(FileExists());
}

// An MMC button's record has no room for its off value, and the clamp after a load sets a normal
// button's snapshot to its off value: a saved MMC button whose snapshot was not the default off
// value came back with another snapshot, a notice that values were clamped, and a template that
// saved different bytes.
TEST_F(TemplateLoading, ASavedMMCButtonOpensAsItWasSaved)
{
    const int kButton = 27;
    const struct
    {
        const char* what;
        int offValue;
        eButtonAction action;
    } cases[] = {
        {"a CC button with off value 5 turned into MMC", 5, eActionNormal},
        {"an off value past 7 bits", 300, eActionNormal},
        {"a momentary button, as a converted template brings", 5, eActionMomentary},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        GetFakeHost().ClearMessages();
        CTrivexQXTemplate edited;
        CBaseControlState& button = *edited.GetControlState(kButton);
        // The order matters: the values are set while the button is still a CC button, and only
        // then does it become MMC, whose record cannot hold the off value.
        button.SetControlType(eMIDICC, true);
        button.SetOnValue(c.offValue, false);
        button.SetOffValue(c.offValue, true);
        button.SetAction(c.action);
        button.SetControlType(eMIDIMMC, true);
        button.SetMMCControlType(eMMCPlay);
        // Guards the setup: unless the snapshot really equals the unusual off value, for example
        // 300, which is past the 7-bit maximum of 127, the round trip below would prove nothing.
        ASSERT_EQ(button.GetSnapshotValue(), c.offValue);
        const CSysExStream saved = edited.ToSysEx();

        CTrivexQXTemplate opened;
        bool converted = true;
        ASSERT_TRUE(LoadTemplateSysEx(saved, opened, converted));
        EXPECT_EQ(opened.GetControlState(kButton)->GetSnapshotValue(), c.offValue);
        EXPECT_EQ(opened.GetControlState(kButton)->GetMMCControlType(), eMMCPlay);
        EXPECT_TRUE(GetFakeHost().GetMessages().empty());
        // Opening must not count as an edit; a clamp that altered the snapshot would also show up
        // in the byte comparison that follows.
        EXPECT_TRUE(opened.IsSaved());
        EXPECT_EQ(opened.ToSysEx(), saved) << HexDump(opened.ToSysEx().GetBytes());
        EXPECT_FALSE(FileExists()); // nothing the editor cannot reproduce
    }
}
