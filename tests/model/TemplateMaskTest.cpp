// The mask of the bits a template does not reproduce, and the save that merges it back, against
// their rule stated byte by byte: over the fuzz corpus of template messages of every unit kind,
// changed at random, and over random edits of this edition's template after the load.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include <wx/dir.h>

#include "model/BaseControlState.h"
#include "model/DeviceType.h"
#include "model/EditorTemplate.h"
#include "model/KeyboardZone.h"
#include "model/TemplateFactory.h"
#include "model/TemplateGroupData.h"
#include "model/TrivexQXTemplate.h"
#include "support/FakeModelHost.h"
#include "support/SampleMessages.h"
#include "support/ScratchFolder.h"
#include "support/SysExBytes.h"

namespace
{
using Bytes = std::vector<unsigned char>;

// Per byte of the loaded message, the bits the message written for what was read does not give
// back; where that message is shorter, every bit.
Bytes PlainMask(const CSysExStream& loaded, const CSysExStream& rewritten)
{
    CSysExStream mask;
    for (std::size_t i = 0; i < loaded.size(); ++i)
        mask.PushByte(static_cast<unsigned char>(loaded[i] ^ (i < rewritten.size() ? rewritten[i] : 0)));
    return mask.GetBytes();
}

// The save: each byte whose encoding is what it was at load is written as loaded (unless it has
// bit 7 set); any other is the fresh byte with the loaded reserved bits; the first and the last
// are always fresh; a message of another size than the loaded one is the fresh message.
Bytes PlainSave(CEditorTemplate& templ)
{
    const CSysExStream fresh = templ.BuildSysEx();
    const CSysExStream& loaded = templ.GetRawBytes();
    const CSysExStream& mask = templ.GetMask();
    if (fresh.size() != loaded.size() || fresh.size() != mask.size())
        return fresh.GetBytes();
    CSysExStream saved;
    for (std::size_t i = 0; i < fresh.size(); ++i)
    {
        const bool framing = i == 0 || i + 1 == fresh.size();
        const bool unchanged = fresh[i] == static_cast<unsigned char>(loaded[i] ^ mask[i]);
        if (!framing && unchanged && loaded[i] < 0x80)
        {
            saved.PushByte(loaded[i]);
            continue;
        }
        const unsigned char reserved = framing ? 0 : templ.GetReservedBits(i) & 0x7F;
        saved.PushByte(static_cast<unsigned char>((fresh[i] & ~reserved) | (loaded[i] & reserved)));
    }
    return saved.GetBytes();
}

CSysExStream Pushed(const Bytes& bytes)
{
    CSysExStream stream;
    for (unsigned char byte : bytes)
        stream.PushByte(byte);
    return stream;
}

std::vector<Bytes> SeedMessages()
{
    std::vector<Bytes> seeds;
    wxArrayString files;
    wxDir::GetAllFiles(TE_TEST_FUZZ_CORPUS_DIR "/load_template", &files);
    files.Sort();
    for (const wxString& file : files)
        seeds.push_back(ReadBytes(file.ToStdString()));
    for (int kind = eDeviceTrivex; kind < eDeviceInvalid; ++kind)
        seeds.push_back(UnitTemplateMessage(static_cast<eDeviceType>(kind)).GetBytes());
    seeds.push_back(EditionTemplateMessage(5, true).GetBytes());
    return seeds;
}

// A few bytes set at random: data bytes, framing bytes, and bytes with bit 7 set that only a
// damaged stream holds.
Bytes Changed(const Bytes& seed, std::mt19937& random)
{
    Bytes bytes = seed;
    const int changes = std::uniform_int_distribution<int>(0, 12)(random);
    for (int c = 0; c < changes && !bytes.empty(); ++c)
    {
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random);
        switch (std::uniform_int_distribution<int>(0, 5)(random))
        {
        case 0: bytes[at] = 0xF0; break;
        case 1: bytes[at] = 0xF7; break;
        case 2: bytes[at] = static_cast<unsigned char>(0x80 | random()); break;
        default: bytes[at] = static_cast<unsigned char>(random() & 0x7F); break;
        }
    }
    return bytes;
}

void EditAtRandom(CTrivexQXTemplate& qx, std::mt19937& random)
{
    auto pick = [&random](int last) { return std::uniform_int_distribution<int>(0, last)(random); };
    CBaseControlState& state = *qx.GetControlState(pick(CTrivexQXTemplate::kLastControlIndex));
    switch (pick(11))
    {
    case 0: state.SetName(wxString::Format("Ctl %d", pick(99))); break;
    case 1: state.SetControlType(static_cast<eMIDIControlType>(pick(12)), true); break;
    case 2: state.SetOnValue(pick(20000), true); break;
    case 3: state.SetOffValue(pick(200), true); break;
    case 4: state.SetDisplayFormat(static_cast<eDisplayFormat>(pick(19))); break;
    case 5: state.SetAction(static_cast<eButtonAction>(pick(3))); break;
    case 6: state.EnableMIDIPort2(pick(1) == 1); break;
    case 7: state.SetMIDIChanGroup(static_cast<eMIDIGroup>(pick(2))); break;
    case 8: qx.GetLocalData().SetName(wxString::Format("Tpl %d", pick(99))); break;
    case 9: qx.GetGroupData()->SetCommonChannel(1 + pick(15)); break;
    case 10: qx.GetKeyboardZone(pick(3))->SetTopNote(pick(127)); break;
    default: qx.SetSettingByte(CTrivexQXTemplate::eSettingB, pick(127)); break;
    }
}
} // namespace

TEST(TemplateMask, MaskAndSaveFollowTheirRuleOverChangedMessagesOfEveryKind)
{
    std::mt19937 random(4112);
    int decoded = 0;
    int withMask = 0;
    for (const Bytes& seed : SeedMessages())
    {
        for (int variant = 0; variant < 40; ++variant)
        {
            const Bytes bytes = variant == 0 ? seed : Changed(seed, random);
            // A file or the MIDI input masks high bytes; a damaged stream may hold any.
            const CSysExStream message = variant % 2 ? RawStream(bytes) : Pushed(bytes);
            for (int kind = eDeviceTrivex; kind < eDeviceInvalid; ++kind)
            {
                const std::unique_ptr<CEditorTemplate> unit(CreateTemplateOfKind(static_cast<eDeviceType>(kind)));
                std::size_t position = 0;
                if (!unit || !unit->FromSysEx(message, position))
                    continue;
                ++decoded;
                withMask += unit->GetMask().HasNonNullByte() ? 1 : 0;
                const std::string where = "kind " + std::to_string(kind) + ", variant " + std::to_string(variant) +
                                          " of a seed of " + std::to_string(seed.size()) + " bytes";
                ASSERT_EQ(unit->GetMask().GetBytes(), PlainMask(message, unit->BuildSysEx())) << where;
                ASSERT_EQ(unit->ToSysEx().GetBytes(), PlainSave(*unit)) << where;

                auto* const qx = dynamic_cast<CTrivexQXTemplate*>(unit.get());
                for (int edit = 0; qx && edit < 4; ++edit)
                {
                    EditAtRandom(*qx, random);
                    ASSERT_EQ(qx->ToSysEx().GetBytes(), PlainSave(*qx)) << where << ", edit " << edit;
                }
            }
            GetFakeHost().ClearMessages();
            GetFakeHost().ClearFrameCalls();
        }
    }
    // The changes reach the interesting cases: messages the units take, with bits they drop.
    EXPECT_GT(decoded, 200);
    EXPECT_GT(withMask, 100);
}
