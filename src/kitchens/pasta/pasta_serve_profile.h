#pragma once
// How the pasta street serves: pasta dishes from the plates, garlic bread
// from its oven, coffee from the machine and cheesecake after the meal, each
// with its own counters, quest, sound and report name.

#include "kitchen/serve_profile.h"

namespace kalvette {

const ServeProfile& PastaServeProfile();

}  // namespace kalvette
