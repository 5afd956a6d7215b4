#pragma once
// The agreement scene's view: the title's street with the logo and the
// turning pan while the connectivity check runs, and the agreement popup
// (accept and the two policy links), which this road leaves hidden.

#include "platform/scene.h"

namespace kalvette {

class AgreementChecker;

AgreementChecker& BuildAgreementScene(platform::Scene& scene);

}  // namespace kalvette
