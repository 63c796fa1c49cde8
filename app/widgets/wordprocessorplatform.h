#pragma once

// The one place that knows which word processors the system offers: the platform is chosen
// here once, at start-up, and the rest of the program only talks to it.

#include "exchange/wordprocessors.h"

#include <memory>

std::unique_ptr<TWordProcessorPlatform> SystemWordProcessorPlatform();
