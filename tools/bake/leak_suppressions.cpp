// Fontconfig, Pango and GLib keep their caches until the process ends, by
// design. Under LeakSanitizer (the sanitize preset) those read as leaks that
// are not ours and would fail every bake that draws text. Without the
// sanitizer this function is never called.

extern "C" __attribute__((visibility("default"), used)) const char*
__lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier): the sanitizer's hook
  return "leak:libfontconfig.so\n"
         "leak:libpango\n"
         "leak:libglib-2.0.so\n"
         "leak:libgobject-2.0.so\n"
         "leak:librsvg-2.so\n";
}

extern "C" __attribute__((visibility("default"), used)) const char*
__lsan_default_options() {  // NOLINT(bugprone-reserved-identifier): the sanitizer's hook
  return "print_suppressions=0";
}
