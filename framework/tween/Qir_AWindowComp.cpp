/*
 * Derives a window's unqualified class name from its run-time type.
 */
#include "framework/tween/Qir_AWindowComp.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace framework {

std::string Qir_AWindowComp::className() const {
    // The class is polymorphic, so typeid names the most derived class. Inside a constructor it
    // would name only the class being built.
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // If demangling fails, the mangled name is used. "framework::Panel_Main" becomes "Panel_Main",
    // as the 2 skips the colons.
    const std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const size_t lastScope = name.rfind("::");
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace framework
