#pragma once
// How the noodle house serves its plates, green tea, dumplings and pudding.

#include "kitchen/serve_profile.h"

namespace kalvette {

const ServeProfile& AsianServeProfile();

}  // namespace kalvette
