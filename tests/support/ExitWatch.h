#pragma once

// A test process that is still running long after its tests have ended (a clean-up of the
// toolkit's or of a sanitizer's that never returns) would otherwise sit until CTest's time-out,
// minutes later, and say nothing of where it stopped. Armed once the tests have run, the watch
// waits for this process to end; when it has not ended within the grace time, the watch prints
// the stacks of its threads (with gdb, where there is one) and kills it, so that the test fails
// soon and says where it hung. The watch is a process of its own: a sanitizer's clean-up stops
// every thread of this one.
void ArmExitWatch(int graceSeconds);
