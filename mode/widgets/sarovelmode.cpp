// The meta-object of TSarovelMode is compiled with this library.

#include "mode/widgets/sarovelmode.h"
