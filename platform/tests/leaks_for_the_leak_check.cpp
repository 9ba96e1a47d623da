// Leaves one block unfreed at its end, for the sanitizer build's leak check:
// "fontconfig" one that libfontconfig allocated (a system library's leak,
// which scripts/lsan-suppressions.txt lets pass), "own" one of this program's
// own (which the check reports).
#include <dlfcn.h>

#include <string_view>

namespace {

// Stored through a volatile pointer, so that the allocation stays.
char* volatile kept = nullptr;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2)
    return 2;
  if (std::string_view(argv[1]) == "own") {
    kept = new char[288];
    kept = nullptr;
    return 0;
  }
  void* const fontconfig = ::dlopen("libfontconfig.so.1", RTLD_NOW);
  if (!fontconfig)
    return 3;
  using CreatePattern = void* (*)();
  const auto create = reinterpret_cast<CreatePattern>(::dlsym(fontconfig, "FcPatternCreate"));
  if (!create)
    return 3;
  kept = static_cast<char*>(create());
  kept = nullptr;
  return 0;
}
