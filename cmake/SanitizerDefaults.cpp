// Default settings of the sanitizers for every executable of a sanitizer
// build; ASAN_OPTIONS and UBSAN_OPTIONS given at a start still override them.
// Leaks are not what this build looks for (Qt keeps its singletons until the
// process ends), so leak detection is off.

extern "C" {

__attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "detect_leaks=0:halt_on_error=1";
}

__attribute__((visibility("default"), used)) const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

}
