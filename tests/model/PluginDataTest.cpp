/*
 * Checks that a default parameter is empty and not linked, with index -1, and that copied plug-in
 * data has its own parameter list.
 */
#include <gtest/gtest.h>

#include "model/PluginData.h"

TEST(PluginData, DefaultParameterIsNotLinked)
{
    const CPluginData::Param param;
    EXPECT_TRUE(param.name.empty());
    EXPECT_TRUE(param.shortName.empty());
    EXPECT_EQ(param.index, -1);
    EXPECT_FALSE(param.IsLinked());
}

TEST(PluginData, CopyHasItsOwnParameterList)
{
    CPluginData original;
    original.fileName = "Foo";
    original.params.push_back({"Cutoff Frequency", "Cutoff", 3});
    CPluginData copy = original;
    // An edit and an append, since either could reach the original through a shared list.
    copy.params[0].name = "Resonance";
    copy.params.push_back({"Drive", "Drive", 4});
    ASSERT_EQ(original.params.size(), 1u);
    EXPECT_EQ(original.params[0].name, "Cutoff Frequency");
    EXPECT_EQ(copy.fileName, "Foo");
}
