#pragma once

// The dialogs' layouts (the source tree's Common.xrc) for suites that build dialogs and panels
// without starting the application. wxWidgets keeps one copy per load of a file and drops one per
// unload, so every suite loads them through here: afterwards exactly one copy is loaded, however
// many suites and start-ups of one process loaded the file before.
bool LoadTestLayouts();

// While it lives, no copy of the layouts is loaded (to see what a missing layout does); one is
// loaded again when it goes.
class CTestLayoutsRemoved
{
public:
    CTestLayoutsRemoved();
    ~CTestLayoutsRemoved();
    CTestLayoutsRemoved(const CTestLayoutsRemoved&) = delete;
    CTestLayoutsRemoved& operator=(const CTestLayoutsRemoved&) = delete;
};
