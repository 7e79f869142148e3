// Linked into the game in sanitizer builds, so that the leak check at its exit reports only real leaks.

// NOLINTBEGIN(readability-identifier-naming, bugprone-reserved-identifier): the names are the system's.

/// What Mesa's drivers keep in their own globals would look lost once they were unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// SDL never shuts D-Bus down, since other libraries in the process may be using it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// NOLINTEND(readability-identifier-naming, bugprone-reserved-identifier)
