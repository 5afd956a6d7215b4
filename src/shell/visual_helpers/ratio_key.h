#pragma once
// Screen ratios compared as text, the way the screen fits were tuned: the
// ratio written with up to 7 significant digits ("1.777778", "0.6", "2"),
// cut to its first four characters ("1.77").

#include <string>

namespace kalvette {

std::string RatioKey(float ratio);

}  // namespace kalvette
