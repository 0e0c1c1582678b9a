// The web engine, built without the sanitizers, frees some of its objects with a sized delete of a
// base type and keeps objects of its own threads alive until the process ends. Neither is ours to
// mend, so this binary lets both be.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore\nleak:libfontconfig\n";
}
