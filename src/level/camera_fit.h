#pragma once
// Fitting the kitchen to the shape of the screen: the camera's size is chosen
// per street from the screen's aspect ratio, read as a short text key.

#include <glm/vec3.hpp>

#include <optional>
#include <string>

namespace kalvette {

// The first four characters of the width-to-height ratio written as a number
// ("1.77" for 16:9, "1.5" for 3:2); keys are compared as text.
std::string RatioKey(float width, float height);
// The camera's half-height for a street and ratio key; none keeps the scene's own.
std::optional<float> KitchenCameraSize(int city, const std::string& key);
// The half-height for a street and screen: the table's, raised where a screen narrower than 16:9
// would otherwise cut off the stations at the sides.
std::optional<float> KitchenCameraSize(int city, float width, float height);
// Where the kitchen camera stands for a half-height: raised by what a taller view adds.
glm::vec3 KitchenCameraPosition(float orthographicSize);

}  // namespace kalvette
