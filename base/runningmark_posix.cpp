#include "base/runningmark.h"

// A running program's files can be replaced here: nothing waits for it to end.
void HoldRunningMark() {}
