#pragma once
// Everything of Global at once: for the few callers (the save document, the
// key catalogue, the support tools) that touch values of every topic. Others
// include only the topic headers they use, so that adding a value rebuilds
// little.

#include "state/scramble.h"
#include "state/stored_settings.h"
