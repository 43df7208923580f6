#include <cstdlib>

// The runtime's own handler for an exception that nothing caught writes the exception's type,
// demangled, to standard error, which a program without a console never shows, and brings the
// whole C++ demangler (some 46 KB) into the executable. Every callback catches at its boundary,
// so only a fault reaches here: the program ends at once, as the runtime's handler ends it.
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
