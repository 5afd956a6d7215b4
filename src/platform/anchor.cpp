namespace platform { int PlatformAnchor() { return 0; } }
