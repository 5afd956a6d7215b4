#pragma once
// What the bubble tea counter's bin takes and what each item costs there.

#include "kitchen/serve_profile.h"

namespace kalvette {

const ServeProfile& BubbleTeaServeProfile();

}  // namespace kalvette
