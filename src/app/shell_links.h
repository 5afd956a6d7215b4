#pragma once
// Fills the shell's hooks (shell/shell_hooks.h) with the features' answers.
// Every scene's shell is built through BuildShellInto, which calls it first.

namespace kalvette {

void LinkShellToFeatures();

}  // namespace kalvette
